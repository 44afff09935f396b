// Where the running program lies.
#pragma once

#include <filesystem>

namespace HostPlatform {

// The folder of the running executable; empty when the platform cannot
// tell.
std::filesystem::path ExecutableFolder();

} // namespace HostPlatform
