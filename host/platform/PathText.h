// Paths as UTF-8 text and as the file system names them. Windows names files
// in wide text; elsewhere a path's bytes are the file name, so bytes that are
// not valid UTF-8 survive both ways.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace HostPlatform {

// The path of a file the program opens itself.
std::filesystem::path NativePath(std::string_view utf8);

// A path as UTF-8 text for messages.
std::string DisplayPath(const std::filesystem::path& path);

} // namespace HostPlatform
