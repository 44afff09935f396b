/*
 * Opens by the wide path, so names in any script work, in binary mode.
 */
#include "host/platform/ReadableFile.h"

namespace HostPlatform {

UniqueFile OpenForReading(const std::filesystem::path& path)
{
    return UniqueFile(_wfopen(path.c_str(), L"rb"));
}

} // namespace HostPlatform
