#include "host/platform/DynamicLibrary.h"

#include <dlfcn.h>

namespace HostPlatform {

void* OpenLibrary(const std::filesystem::path& path, std::string& error)
{
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        error = dlerror();
    return library;
}

void* FindExport(void* library, const char* name)
{
    return dlsym(library, name);
}

void CloseLibrary(void* library)
{
    dlclose(library);
}

} // namespace HostPlatform
