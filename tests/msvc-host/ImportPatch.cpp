/*
 * Walks a loaded 64-bit module's import directory to find the address table slot of one named
 * function from one DLL. The constructor saves that slot's pointer and writes the replacement. The
 * destructor writes the original back, so the patch lasts as long as the object. With no match
 * nothing is written and both pointers stay null.
 */
#include "tests/msvc-host/ImportPatch.h"

namespace {

// The parts of a 64-bit PE image that lead to its imports.
constexpr unsigned kNtHeadersOffsetAt = 0x3C;
// 4-byte signature, 20-byte file header and 112 bytes of 64-bit optional header, then 8 bytes to
// skip directory 0.
constexpr unsigned kImportDirectoryAt = 4 + 20 + 112 + 8; // signature, file header, data directory 1
// Imports by ordinal have no name to compare, so they are skipped.
constexpr unsigned long long kByOrdinal = 1ull << 63;

struct CImportDescriptor {
    unsigned originalFirstThunk; // names
    unsigned timeDateStamp;
    unsigned forwarderChain;
    unsigned name;
    unsigned firstThunk; // addresses
};

// Lowers ASCII letters only, whatever the locale.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal only if both end together, so "kernel32" does not match "kernel32.dll".
bool SameName(const char* a, const char* b, bool ignoreCase)
{
    for (; *a && *b; ++a, ++b)
        if (ignoreCase ? Lower(*a) != Lower(*b) : *a != *b)
            return false;
    return *a == *b;
}

// Every offset is relative to the mapped base. Descriptors end at a zero name, thunks at a zero
// entry. The name and address arrays are parallel, so name k's slot is addresses[k]; the first
// match wins.
void** FindEntry(HMODULE module, const char* dll, const char* function)
{
    auto* base = static_cast<char*>(module);
    const unsigned ntHeaders = *reinterpret_cast<unsigned*>(base + kNtHeadersOffsetAt);
    const unsigned imports = *reinterpret_cast<unsigned*>(base + ntHeaders + kImportDirectoryAt);
    for (auto* descriptor = reinterpret_cast<CImportDescriptor*>(base + imports); descriptor->name; ++descriptor) {
        if (!SameName(base + descriptor->name, dll, true))
            continue;
        auto* names = reinterpret_cast<unsigned long long*>(base + descriptor->originalFirstThunk);
        auto* addresses = reinterpret_cast<void**>(base + descriptor->firstThunk);
        for (int k = 0; names[k]; ++k)
            if (!(names[k] & kByOrdinal) && SameName(base + names[k] + 2, function, false)) // after the hint
                return &addresses[k];
    }
    return nullptr;
}

// The table may be read-only, so the slot is made writable for the write and its old protection
// put back.
void Write(void** entry, void* value)
{
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    *entry = value;
    VirtualProtect(entry, sizeof *entry, protection, &protection);
}

} // namespace

CImportPatch::CImportPatch(HMODULE module, const char* dll, const char* function, void* replacement)
    : m_entry(FindEntry(module, dll, function))
{
    if (!m_entry)
        return;
    m_original = *m_entry;
    Write(m_entry, replacement);
}

CImportPatch::~CImportPatch()
{
    if (m_entry)
        Write(m_entry, m_original);
}
