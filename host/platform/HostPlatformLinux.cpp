#include "host/platform/HostPlatform.h"

#include "host/platform/SignalCleanup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HostPlatform {
namespace {

constexpr const char* kNotARegularFile = "not a regular file";

// The folder's entry reaches the disk with the file's bytes.
void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

// Takes the name only while it is free, in one step; a file system without
// the renameat2 flag gets the same from a hard link.
bool RenameNoReplace(const char* from, const char* to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if ((errno != EINVAL && errno != ENOSYS) || link(from, to) != 0)
        return false;
    unlink(from);
    return true;
}

// Empty when the target is a regular file or names none; else why it may
// not be replaced.
std::string WhyNotReplaceable(const std::filesystem::path& target)
{
    struct stat status {};
    if (lstat(target.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) ? "" : kNotARegularFile;
    return errno == ENOENT ? "" : std::strerror(errno);
}

mode_t UsualPermissions()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The permissions and owner of the file the descriptor's file replaces; for
// a new name, the permissions asked for. Only root may give a file away: for
// anyone else the owner is the one running the program.
bool SetAttributes(int descriptor, const std::filesystem::path& target, NewFilePermissions permissions)
{
    struct stat old {};
    if (stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return false;
        return permissions == NewFilePermissions::OwnerOnly || fchmod(descriptor, UsualPermissions()) == 0;
    }
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return false;
    return fchmod(descriptor, old.st_mode & 07777) == 0;
}

} // namespace

CTemporaryFile::CTemporaryFile(const std::filesystem::path& folder, std::string_view prefix)
{
    std::string name = (folder / prefix).native() + "XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        Fail();
        return;
    }
    m_path = name;
    RemoveOnSignal(m_path.c_str());
    m_stream = fdopen(descriptor, "wb");
    if (!m_stream) {
        Fail();
        close(descriptor);
    }
}

bool CTemporaryFile::Sync(std::FILE* stream)
{
    return fsync(fileno(stream)) == 0 || Fail();
}

MoveResult CTemporaryFile::MoveTo(const std::filesystem::path& target, bool replace, NewFilePermissions permissions)
{
    if (replace && !(m_error = WhyNotReplaceable(target)).empty())
        return MoveResult::Failed;
    if (std::fflush(m_stream) != 0 || !SetAttributes(fileno(m_stream), target, permissions))
        return Fail(), MoveResult::Failed;
    if (!Close())
        return MoveResult::Failed;
    const bool renamed = replace ? std::rename(m_path.c_str(), target.c_str()) == 0
                                 : RenameNoReplace(m_path.c_str(), target.c_str());
    if (!renamed) {
        const bool exists = errno == EEXIST;
        Fail();
        return exists ? MoveResult::TargetExists : MoveResult::Failed;
    }
    m_moved = true;
    ForgetOnSignal(m_path.c_str());
    SyncFolder(target.has_parent_path() ? target.parent_path() : ".");
    return MoveResult::Moved;
}

TemporaryFolder TemporaryFilesFolder()
{
    const char* folder = std::getenv("TMPDIR");
    if (folder && *folder)
        return {folder, "TMPDIR"};
    return {"/tmp", ""};
}

} // namespace HostPlatform
