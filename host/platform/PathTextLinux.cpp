/*
 * Both conversions copy the bytes unchanged, with no decoding or checking of UTF-8.
 */
#include "host/platform/PathText.h"

namespace HostPlatform {

std::filesystem::path NativePath(std::string_view utf8)
{
    return std::filesystem::path(std::string(utf8));
}

std::string DisplayPath(const std::filesystem::path& path)
{
    return path.native();
}

} // namespace HostPlatform
