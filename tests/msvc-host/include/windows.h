// The Windows declarations the Microsoft-ABI test host and the sdk headers
// use, written out: the host is built freestanding, without a Microsoft SDK,
// against import libraries of the system's DLLs.
#pragma once

using BOOL = int;
using DWORD = unsigned long;
using HRESULT = long;
using HANDLE = void*;
using HMODULE = void*;

// Matches the 16-byte Windows GUID layout; unsigned long is 32 bits under the Microsoft ABI.
struct GUID {
    unsigned long Data1;
    unsigned short Data2;
    unsigned short Data3;
    unsigned char Data4[8];
};

struct EXCEPTION_RECORD {
    // Only the leading field is declared, so the struct may be read through a pointer from the
    // system but must not be sized, copied or allocated.
    DWORD ExceptionCode;
    // The rest is not read.
};

struct EXCEPTION_POINTERS {
    EXCEPTION_RECORD* ExceptionRecord;
    void* ContextRecord;
};

// GetStdHandle takes the standard handles as small negative numbers cast to DWORD.
constexpr DWORD STD_OUTPUT_HANDLE = static_cast<DWORD>(-11);
constexpr DWORD PAGE_READWRITE = 0x04;
// A vectored handler returns this to pass the exception on to the next handler.
constexpr long EXCEPTION_CONTINUE_SEARCH = 0;
constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005;

extern "C" {
__declspec(dllimport) HMODULE __stdcall LoadLibraryW(const wchar_t* path);
__declspec(dllimport) BOOL __stdcall FreeLibrary(HMODULE module);
__declspec(dllimport) void* __stdcall GetProcAddress(HMODULE module, const char* name);
__declspec(dllimport) HANDLE __stdcall GetStdHandle(DWORD which);
__declspec(dllimport) BOOL __stdcall WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* written,
                                               void* overlapped);
__declspec(dllimport) BOOL __stdcall CopyFileW(const wchar_t* from, const wchar_t* to, BOOL failIfExists);
__declspec(dllimport) BOOL __stdcall DeleteFileW(const wchar_t* path);
// The size is written as unsigned long long for SIZE_T, which matches the system's declaration on
// a 64-bit target.
__declspec(dllimport) BOOL __stdcall VirtualProtect(void* address, unsigned long long size, DWORD protection,
                                                    DWORD* oldProtection);
// A nonzero first puts the handler ahead of those already registered.
__declspec(dllimport) void* __stdcall AddVectoredExceptionHandler(unsigned long first,
                                                                  long(__stdcall* handler)(EXCEPTION_POINTERS*));
__declspec(dllimport) void __stdcall RaiseException(DWORD code, DWORD flags, DWORD count, const void* arguments);
[[noreturn]] __declspec(dllimport) void __stdcall ExitProcess(unsigned code);
}
