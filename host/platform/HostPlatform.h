// A file of a unique name, created exclusively (never through a link or over
// another file) with permissions for its owner alone, and removed again
// unless it was moved to its place: when the object ends, and when the
// program is ended by a signal (SignalCleanup.h).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace HostPlatform {

enum class MoveResult { Moved, TargetExists, Failed };

// The permissions a file moved to a new name gets: its owner's alone, or
// those of any file the user makes (0666 less the umask). Windows gives it
// its folder's either way.
enum class NewFilePermissions { OwnerOnly, Usual };

class CTemporaryFile {
public:
    // Creates the file in folder, its name the prefix and a few characters
    // more; Created() is false, with the system's reason in Error(), when it
    // cannot be.
    CTemporaryFile(const std::filesystem::path& folder, std::string_view prefix);
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;
    ~CTemporaryFile();

    bool Created() const { return m_stream != nullptr; }
    const std::string& Error() const { return m_error; }
    const std::filesystem::path& Path() const { return m_path; }
    // The stream that writes the file, until Close or MoveTo.
    std::FILE* Stream() const { return m_stream; }

    // Appends the bytes; false, with the reason in Error(), when they could
    // not all be written.
    bool Write(std::string_view bytes);

    // Flushes the bytes written to the disk and closes the file, which stays
    // until the object ends. False, with the reason in Error(), when a step
    // fails.
    bool Close();

    // Flushes the bytes to the disk, closes the file and gives it the name
    // target. An existing target is replaced only when replace is set and
    // it is a regular file, whose permissions and owner the new file takes
    // (where the system lets the owner be given), a new one the permissions
    // asked for; without replace, a target that exists, even one made
    // meanwhile, is left as it is (TargetExists). Failed leaves the reason in
    // Error() and the target as it was.
    MoveResult MoveTo(const std::filesystem::path& target, bool replace, NewFilePermissions permissions);

private:
    // Sets Error() to errno's reason; false.
    bool Fail();
    // The stream's bytes, flushed, reach the disk.
    bool Sync(std::FILE* stream);

    std::filesystem::path m_path;
    std::FILE* m_stream = nullptr;
    std::string m_error;
    bool m_moved = false;
};

// The folder for temporary files, and the environment variable that named
// it ("TMPDIR"; empty when it is the system's default), for messages.
struct TemporaryFolder {
    std::filesystem::path path;
    std::string variable;
};
TemporaryFolder TemporaryFilesFolder();

} // namespace HostPlatform
