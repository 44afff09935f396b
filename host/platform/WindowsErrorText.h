// Windows' description of a system error code, for messages. Built for
// Windows only.
#pragma once

#include <windows.h>

#include <string>

namespace HostPlatform {

// The system's description of the error with its number, "%1" in it standing
// for the name given.
std::string WindowsErrorText(DWORD error, const std::wstring& name = L"");

} // namespace HostPlatform
