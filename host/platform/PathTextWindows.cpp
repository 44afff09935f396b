/*
 * Converts between UTF-8 text and the wide text that Windows file names use, through the Platform
 * conversions.
 */
#include "host/platform/PathText.h"

#include "platform/Utf8.h"

namespace HostPlatform {

std::filesystem::path NativePath(std::string_view utf8)
{
    return std::filesystem::path(Platform::FromUtf8(utf8));
}

std::string DisplayPath(const std::filesystem::path& path)
{
    return Platform::ToUtf8(path.native());
}

} // namespace HostPlatform
