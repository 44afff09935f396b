/*
 * Loads shared libraries with dlopen, finds exports with dlsym, and uses dladdr1 to read the
 * symbol type at an address.
 */
#include "host/platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <link.h>

namespace HostPlatform {

void* OpenLibrary(const std::filesystem::path& path, std::string& error)
{
    // RTLD_NOW resolves every symbol at load time, so a missing one fails here.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        error = dlerror();
    return library;
}

void* FindExport(void* library, const char* name)
{
    return dlsym(library, name);
}

bool IsFunction(const void* address)
{
    Dl_info info{};
    void* entry = nullptr;
    // When no symbol entry is found the type is unknown, and the address is taken as code.
    if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry)
        return true;
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    const auto type = ELF64_ST_TYPE(symbol->st_info);
    return type == STT_FUNC || type == STT_GNU_IFUNC;
}

void CloseLibrary(void* library)
{
    dlclose(library);
}

} // namespace HostPlatform
