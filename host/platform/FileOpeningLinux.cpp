/*
 * Opens a file for writing with fopen, creating or truncating it.
 */
#include "host/platform/FileOpening.h"

namespace HostPlatform {

std::FILE* OpenForWriting(const std::filesystem::path& path)
{
    return std::fopen(path.c_str(), "wb");
}

} // namespace HostPlatform
