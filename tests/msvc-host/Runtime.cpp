#include "tests/msvc-host/Runtime.h"

// Present in every program that uses floating point; the C runtime would
// define it.
extern "C" int _fltused = 0;

// The virtual table every type descriptor of the host's exceptions points to.
// The host's catches compare type names, never type_info's virtual
// functions; msvcrt.dll keeps the real one to itself.
extern "C" const void* const TypeInfoVftable[1] __asm__("??_7type_info@@6B@") = {nullptr};

void* operator new(size_t bytes)
{
    return malloc(bytes);
}

void operator delete(void* block) noexcept
{
    free(block);
}

void operator delete(void* block, size_t) noexcept
{
    free(block);
}

void Print(const char* text)
{
    DWORD length = 0;
    while (text[length] != '\0')
        ++length;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, length, &written, nullptr);
}

void PrintNumber(long long value)
{
    char text[24];
    char* at = text + sizeof text - 1;
    *at = '\0';
    unsigned long long magnitude = value < 0 ? 0 - static_cast<unsigned long long>(value) : value;
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--at = '-';
    Print(at);
}

void PrintHex(unsigned long value)
{
    char text[11] = "0x";
    for (int k = 0; k < 8; ++k)
        text[2 + k] = "0123456789ABCDEF"[(value >> (28 - 4 * k)) & 0xF];
    text[10] = '\0';
    Print(text);
}

// Where an exception would leave a noexcept function; the C++ runtime would
// define it.
extern "C" [[noreturn]] void __std_terminate()
{
    Print("\nterminated: an exception left a noexcept function\n");
    ExitProcess(101);
}
