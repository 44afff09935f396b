/*
 * Opens for writing with _wfopen, so wide file names reach the system.
 */
#include "host/platform/FileOpening.h"

namespace HostPlatform {

std::FILE* OpenForWriting(const std::filesystem::path& path)
{
    return _wfopen(path.c_str(), L"wb");
}

} // namespace HostPlatform
