/*
 * Opens in binary mode; the e flag sets close-on-exec on the descriptor.
 */
#include "host/platform/ReadableFile.h"

namespace HostPlatform {

UniqueFile OpenForReading(const std::filesystem::path& path)
{
    return UniqueFile(std::fopen(path.c_str(), "rbe"));
}

} // namespace HostPlatform
