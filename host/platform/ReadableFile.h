// A file opened for reading by path, the system's reason kept on failure.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace HostPlatform {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// The file opened for reading its bytes unchanged; null, with errno set to
// the system's reason (ENOENT for a file that does not exist), when it cannot
// be opened.
UniqueFile OpenForReading(const std::filesystem::path& path);

} // namespace HostPlatform
