/*
 * Loads the plug-in's shared library and looks up its CreatePlugin export, keeping the library
 * loaded for the object's lifetime; each failure becomes a CPluginLoadError carrying the system's
 * reason.
 */
#include "host/PluginLibrary.h"

#include "platform/Utf8.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

constexpr const char* kExportName = "CreatePlugin";

#ifdef _WIN32
// The system's description of the error, with its number. Some
// descriptions stand "%1" for the module's name.
std::string ErrorText(DWORD error, const std::filesystem::path& path)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::wstring description(text, length);
    LocalFree(text);
    // Trailing spaces, periods and line breaks are removed. A text made only of them becomes
    // empty, because npos plus one is zero, and then only "error N" is returned.
    description.erase(description.find_last_not_of(L" .\r\n") + 1);
    const std::wstring name = path.filename().wstring();
    // The search resumes after the inserted name, so a file name that itself contains %1 is not
    // replaced again.
    for (std::size_t at = description.find(L"%1"); at != std::wstring::npos;
         at = description.find(L"%1", at + name.size()))
        description.replace(at, 2, name);
    const std::string number = "error " + std::to_string(error);
    return description.empty() ? number : Platform::ToUtf8(description) + " (" + number + ")";
}

void* Open(const std::filesystem::path& path, std::string& error)
{
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module)
        error = ErrorText(GetLastError(), path);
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
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here with dlerror's text
    // instead of at a later call; RTLD_LOCAL keeps the library's symbols from serving lookups by
    // libraries loaded later.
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
    // The handle is closed here because a constructor that throws never runs the destructor.
    if (!m_create) {
        Close(m_handle);
        throw CPluginLoadError("the plug-in library " + Describe(path) + " has no CreatePlugin export");
    }
}

CPluginLibrary::~CPluginLibrary()
{
    Close(m_handle);
}
