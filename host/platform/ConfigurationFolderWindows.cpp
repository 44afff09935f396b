#include "host/platform/ConfigurationFolder.h"

#include <cstdlib>

namespace HostPlatform {

// The value is read as wide text, since the narrow environment is in the
// ANSI code page.
std::optional<std::filesystem::path> ConfigurationFolder()
{
    const wchar_t* value = _wgetenv(L"APPDATA");
    if (!value || !*value || !std::filesystem::path(value).is_absolute())
        return std::nullopt;
    return std::filesystem::path(value);
}

const char* ConfigurationFolderVariables()
{
    return "APPDATA";
}

} // namespace HostPlatform
