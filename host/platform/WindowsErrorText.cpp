/*
 * Turns a Windows error number into a UTF-8 message built from the system's description, with the
 * number appended.
 */
#include "host/platform/WindowsErrorText.h"

#include "platform/Utf8.h"

namespace HostPlatform {

std::string WindowsErrorText(DWORD error, const std::wstring& name)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    // When FormatMessageW fails it returns 0, so the description is empty and only the number is
    // returned.
    std::wstring description(text, length);
    LocalFree(text);
    // Trims trailing spaces, full stops and line breaks; if nothing else remains, npos + 1 wraps
    // to 0 and the whole text is erased.
    description.erase(description.find_last_not_of(L" .\r\n") + 1);
    for (std::size_t at = description.find(L"%1"); at != std::wstring::npos;
         at = description.find(L"%1", at + name.size()))
        description.replace(at, 2, name);
    const std::string number = "error " + std::to_string(error);
    return description.empty() ? number : Platform::ToUtf8(description) + " (" + number + ")";
}

} // namespace HostPlatform
