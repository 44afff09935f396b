#include "PluginLibrary.h"

#include "../platform/Utf8.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

constexpr const char* kExportName = "CreatePlugin";

#ifdef _WIN32
void* Open(const std::filesystem::path& path, std::string& error)
{
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module)
        error = "error " + std::to_string(GetLastError());
    return module;
}

void* Find(void* handle)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), kExportName));
}

void Close(void* handle)
{
    FreeLibrary(static_cast<HMODULE>(handle));
}
#else
void* Open(const std::filesystem::path& path, std::string& error)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        error = dlerror();
    return handle;
}

void* Find(void* handle)
{
    return dlsym(handle, kExportName);
}

void Close(void* handle)
{
    dlclose(handle);
}
#endif

std::string Describe(const std::filesystem::path& path)
{
    return Platform::ToUtf8(path.wstring());
}

} // namespace

CPluginLibrary::CPluginLibrary(const std::filesystem::path& path)
{
    std::string error;
    m_handle = Open(path, error);
    if (!m_handle)
        throw CPluginLoadError("cannot load the plug-in library " + Describe(path) + ": " + error);
    m_create = reinterpret_cast<CreatePluginFunction>(Find(m_handle));
    if (!m_create) {
        Close(m_handle);
        throw CPluginLoadError("the plug-in library " + Describe(path) + " has no CreatePlugin export");
    }
}

CPluginLibrary::~CPluginLibrary()
{
    Close(m_handle);
}
