// The host's platform layer on Linux and the other POSIX systems.
#include "host/platform/HostPlatform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace HostPlatform {

std::vector<std::string> ProgramArguments(int argc, ArgumentChar** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

// /dev/null opened the other way round: reading standard output or writing
// standard input fails with EBADF, as on a closed descriptor. Each open
// takes the lowest free descriptor, the closed one, since those below it are
// open by then.
void OccupyClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
}

namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};

extern "C" void RemoveFilesAndEnd(int signal)
{
    for (const auto& slot : Detail::g_registeredPaths)
        if (const char* path = slot.load())
            unlink(path);
    // SA_RESETHAND restored the default action: the signal, blocked while the
    // handler runs, ends the program as soon as the handler returns.
    raise(signal);
}

// Holds the ending signals back for as long as it lives; one that comes
// meanwhile is handled when it ends.
class CEndingSignalsHeld {
public:
    CEndingSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals)
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~CEndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    CEndingSignalsHeld(const CEndingSignalsHeld&) = delete;
    CEndingSignalsHeld& operator=(const CEndingSignalsHeld&) = delete;

private:
    sigset_t m_previous;
};

} // namespace

void InstallSignalCleanup()
{
    struct sigaction action {};
    action.sa_handler = RemoveFilesAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigfillset(&action.sa_mask);
    for (const int signal : kEndingSignals) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    // A write past the file-size limit then fails with EFBIG, which is
    // reported like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
}

// Linux streams have no text mode.
void SetBinaryStandardInput() {}

bool WriteStream(std::FILE* stream, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

bool IsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

std::optional<std::size_t> TerminalWidth(std::FILE* stream)
{
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return size.ws_col;
}

std::filesystem::path NativePath(std::string_view utf8)
{
    return std::filesystem::path(std::string(utf8));
}

std::string DisplayPath(const std::filesystem::path& path)
{
    return path.native();
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

namespace {

std::optional<std::filesystem::path> AbsoluteFolder(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || !*value || !std::filesystem::path(value).is_absolute())
        return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::optional<std::filesystem::path> ConfigurationFolder()
{
    if (auto folder = AbsoluteFolder("XDG_CONFIG_HOME"))
        return folder;
    if (auto home = AbsoluteFolder("HOME"))
        return *home / ".config";
    return std::nullopt;
}

const char* ConfigurationFolderVariables()
{
    return "XDG_CONFIG_HOME and HOME";
}

UniqueFile OpenForReading(const std::filesystem::path& path)
{
    return UniqueFile(std::fopen(path.c_str(), "rbe"));
}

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
    int descriptor = -1;
    {
        // A signal between the file's creation and its registration would
        // leave it behind.
        const CEndingSignalsHeld held;
        descriptor = mkostemp(name.data(), O_CLOEXEC);
        if (descriptor >= 0) {
            m_path = name;
            RemoveOnSignal(m_path.c_str());
        }
    }
    if (descriptor < 0) {
        Fail();
        return;
    }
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

void* OpenLibrary(const std::filesystem::path& path, std::string& error)
{
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        error = dlerror();
    return library;
}

void* FindExport(void* library, const char* name)
{
    return dlsym(library, name);
}

bool IsFunction(const void* address)
{
    Dl_info info{};
    void* entry = nullptr;
    if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry)
        return true;
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    const auto type = ELF64_ST_TYPE(symbol->st_info);
    return type == STT_FUNC || type == STT_GNU_IFUNC;
}

void CloseLibrary(void* library)
{
    dlclose(library);
}

void CallPluginErased(void (*call)(void*), void* context)
{
    call(context);
}

} // namespace HostPlatform
