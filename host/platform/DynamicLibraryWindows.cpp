#include "host/platform/DynamicLibrary.h"

#include "platform/Utf8.h"

#include <windows.h>

namespace HostPlatform {
namespace {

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
    description.erase(description.find_last_not_of(L" .\r\n") + 1);
    const std::wstring name = path.filename().wstring();
    for (std::size_t at = description.find(L"%1"); at != std::wstring::npos;
         at = description.find(L"%1", at + name.size()))
        description.replace(at, 2, name);
    const std::string number = "error " + std::to_string(error);
    return description.empty() ? number : Platform::ToUtf8(description) + " (" + number + ")";
}

} // namespace

void* OpenLibrary(const std::filesystem::path& path, std::string& error)
{
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module)
        error = ErrorText(GetLastError(), path);
    return module;
}

void* FindExport(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

} // namespace HostPlatform
