// Whether this process still holds a file open: a file the plug-in opened
// must be closed again, also when an exception passes.
#pragma once

#include <filesystem>
#include <system_error>

#ifdef _WIN32
// A handle opened without delete sharing keeps the file from being renamed.
inline bool IsOpenInThisProcess(const std::filesystem::path& path)
{
    std::filesystem::path probe = path;
    probe += L".probe";
    std::error_code error;
    std::filesystem::rename(path, probe, error);
    if (error)
        return true;
    std::filesystem::rename(probe, path, error);
    return false;
}
#else
inline bool IsOpenInThisProcess(const std::filesystem::path& path)
{
    const std::filesystem::path file = std::filesystem::canonical(path);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == file && !error)
            return true;
    }
    return false;
}
#endif
