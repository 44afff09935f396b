/*
 * Replaces a file by writing a temporary file next to it and renaming that file over the target.
 * ReplaceFileContents runs the steps in order: create, copy the target's permission bits, write,
 * then Commit, which syncs, closes and renames. The first failing step stops the chain, with its
 * reason in errno. The temporary file's destructor unlinks it unless the rename succeeded, so a
 * failure leaves no file behind.
 */
#include "host/platform/FileReplacement.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HostPlatform {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// The new file beside the target, removed again unless it was renamed over
// the target. Each failing step leaves its reason in errno.
class CTemporaryFile {
public:
    // m_name is declared before m_descriptor, so it already exists when mkostemp replaces its six
    // Xs in place and creates the file exclusively.
    explicit CTemporaryFile(const std::filesystem::path& target)
        : m_name(target.native() + ".XXXXXX"), m_descriptor(mkostemp(m_name.data(), O_CLOEXEC))
    {
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;
    ~CTemporaryFile()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
        if (!m_renamed)
            unlink(m_name.c_str());
    }

    bool Created() const { return m_descriptor >= 0; }

    bool SetMode(mode_t mode) { return fchmod(m_descriptor, mode) == 0; }

    bool Write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
        }
        return true;
    }

    bool Commit(const std::filesystem::path& target)
    {
        if (fsync(m_descriptor) != 0)
            return false;
        const int descriptor = m_descriptor;
        // The descriptor is cleared before close, so the destructor never closes it a second time,
        // even when close fails.
        m_descriptor = -1;
        if (close(descriptor) != 0)
            return false;
        m_renamed = rename(m_name.c_str(), target.c_str()) == 0;
        return m_renamed;
    }

private:
    std::string m_name;
    int m_descriptor;
    bool m_renamed = false;
};

// The old file's permissions; the owner's alone for a new file.
mode_t ModeFor(const std::filesystem::path& target)
{
    struct stat old {};
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file type.
    return stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : kOwnerOnly;
}

// The rename itself reaches the disk with its folder's entry.
void SyncFolder(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    CTemporaryFile file(path);
    if (!file.Created() || !file.SetMode(ModeFor(path)) || !file.Write(bytes) || !file.Commit(path)) {
        // errno is read here, before the destructor's close and unlink can change it.
        error = std::strerror(errno);
        return false;
    }
    SyncFolder(path);
    return true;
}

} // namespace HostPlatform
