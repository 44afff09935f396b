// Opening a file by its path for the C streams: Windows needs the wide name
// for a path beyond the ANSI code page.
#pragma once

#include <cstdio>
#include <filesystem>

namespace HostPlatform {

// The file created or emptied for writing bytes; null when it cannot be.
std::FILE* OpenForWriting(const std::filesystem::path& path);

} // namespace HostPlatform
