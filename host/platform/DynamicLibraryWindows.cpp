/*
 * Loads DLLs by wide path and tells whether an export's address is code by reading the PE section
 * headers of the module that holds it. ModuleHolding maps the address to its module,
 * SectionHolding maps the address's offset in that module to a section, and IsFunction checks that
 * section's execute flag.
 */
#include "host/platform/DynamicLibrary.h"

#include "host/platform/WindowsErrorText.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace HostPlatform {
namespace {

// The module that holds the address (a forwarded export lies in another).
HMODULE ModuleHolding(const void* address)
{
    HMODULE module = nullptr;
    // FROM_ADDRESS makes the second argument an address rather than a name, and UNCHANGED_REFCOUNT
    // means no FreeLibrary is owed for the handle.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    return module;
}

// The section of the module's PE headers whose memory holds the RVA; null
// when none does.
const IMAGE_SECTION_HEADER* SectionHolding(HMODULE module, std::uintptr_t rva)
{
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        // The larger of the two sizes counts, so a section whose memory size or file size is zero
        // still covers its range; for example, VirtualAddress 0x1000 with size 0x2000 holds RVAs
        // 0x1000 up to 0x2FFF.
        const DWORD size = std::max(section->Misc.VirtualSize, section->SizeOfRawData);
        if (rva >= section->VirtualAddress && rva - section->VirtualAddress < size)
            return section;
    }
    return nullptr;
}

} // namespace

void* OpenLibrary(const std::filesystem::path& path, std::string& error)
{
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module)
        error = WindowsErrorText(GetLastError(), path.filename().wstring());
    return module;
}

void* FindExport(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

bool IsFunction(const void* address)
{
    const HMODULE module = ModuleHolding(address);
    if (!module)
        return true;
    const std::uintptr_t rva = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module);
    const IMAGE_SECTION_HEADER* section = SectionHolding(module, rva);
    return section && (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0;
}

void CloseLibrary(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

} // namespace HostPlatform
