/*
 * Reads the /proc/self/exe link to find the executable's folder, and gives an empty path if the
 * link cannot be read.
 */
#include "host/platform/ExecutablePath.h"

namespace HostPlatform {

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

} // namespace HostPlatform
