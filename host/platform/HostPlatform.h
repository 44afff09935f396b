// The host's calls that differ between Windows and the rest, and what it
// builds on them, declared once for both: HostPlatformLinux.cpp and
// HostPlatformWindows.cpp define them, HostPlatform.cpp what the two share.
#pragma once

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace HostPlatform {

// The program's arguments as UTF-8 text. Windows gives them as wide text, so
// that file names in any script arrive intact; they are converted here and
// nowhere else.

// The characters of the arguments the entry point receives: wide on Windows
// (wmain), bytes elsewhere (main).
using ArgumentChar = std::filesystem::path::value_type;

// The arguments after the program name.
std::vector<std::string> ProgramArguments(int argc, ArgumentChar** argv);

// Standard input, output and error present from the start, even when the
// program was started with one of them closed: the next file the program
// opens would otherwise take its place, and what was meant for standard
// error would land in the -o file.

// Gives each closed standard descriptor a stand-in through which every
// read or write fails as on the closed one (Bad file descriptor).
void OccupyClosedStandardDescriptors();

// Temporary files removed when a signal ends the program (Ctrl-C, a closed
// terminal, kill, a closed pipe on standard output): the handler removes the
// files registered, then lets the signal end the program as it would have.

// Installs the handler for the signals that end a program (those not
// ignored already), and makes a file-size limit fail the write that passes
// it instead of ending the program. Called once, at the start.
void InstallSignalCleanup();

// The path, which must stay valid until forgotten, is removed if a signal
// ends the program before ForgetOnSignal. A handful of files at a time.
void RemoveOnSignal(const std::filesystem::path::value_type* path);
void ForgetOnSignal(const std::filesystem::path::value_type* path);

// The files a signal removes, shared by the registration and each
// platform's handler. The handler reads them while the program runs on, so
// they are slots of a lock-free type rather than a container.

namespace Detail {

using PathSlot = std::atomic<const std::filesystem::path::value_type*>;
inline PathSlot g_registeredPaths[8];

} // namespace Detail

// Standard input as bytes: Windows reads it in text mode unless told
// otherwise, which would turn CR LF into LF and end it at a Ctrl-Z before the
// plug-in could see them.

void SetBinaryStandardInput();

// The standard streams as the console sees them.

// Writes the UTF-8 bytes to stdout or stderr; false when they did not all
// arrive. A Windows console is given the text as wide characters, whatever
// its code page; files and pipes get the bytes unchanged, as on Linux, with
// no LF turned into CR LF.
bool WriteStream(std::FILE* stream, std::string_view bytes);

// Whether stdin, stdout or stderr is a terminal.
bool IsTerminal(std::FILE* stream);

// The width in characters of the terminal the stream writes to; none when
// it is not a terminal or does not say.
std::optional<std::size_t> TerminalWidth(std::FILE* stream);

// Paths as UTF-8 text and as the file system names them. Windows names files
// in wide text; elsewhere a path's bytes are the file name, so bytes that are
// not valid UTF-8 survive both ways.

// The path of a file the program opens itself.
std::filesystem::path NativePath(std::string_view utf8);

// A path as UTF-8 text for messages.
std::string DisplayPath(const std::filesystem::path& path);

// Where the running program lies.

// The folder of the running executable; empty when the platform cannot
// tell.
std::filesystem::path ExecutableFolder();

// The user's configuration folder, as the environment names it.

// $XDG_CONFIG_HOME, else ~/.config; %APPDATA% on Windows. None when the
// variables are unset, empty or name a relative folder.
std::optional<std::filesystem::path> ConfigurationFolder();

// The environment variables that name the configuration folder, for
// messages.
const char* ConfigurationFolderVariables();

// A file opened for reading by path, the system's reason kept on failure.

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// The file opened for reading its bytes unchanged; null, with errno set to
// the system's reason (ENOENT for a file that does not exist), when it cannot
// be opened.
UniqueFile OpenForReading(const std::filesystem::path& path);

// A file of a unique name, created exclusively (never through a link or over
// another file) with permissions for its owner alone, and removed again
// unless it was moved to its place: when the object ends, and when the
// program is ended by a signal (RemoveOnSignal).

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

// Replacing a file's contents so that no reader ever sees it empty or
// partly written, and a failure leaves the old file as it was.

// Writes the bytes to a temporary file beside path (CTemporaryFile),
// flushes it to the disk and renames it over path: another program sees the
// old file or the new one, whole. The new file gets the old one's
// permissions and owner, else the owner's alone (0600); on Windows it
// inherits its folder's. Only a regular file is replaced: a symbolic link,
// a folder or a device is refused. False, with the system's reason in error
// and no file left behind, when any step fails.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// A shared library loaded by path and the address of one of its exports.

// The loaded library; null, with the system's reason in error, when it cannot
// be loaded.
void* OpenLibrary(const std::filesystem::path& path, std::string& error);

// The address of the library's export; null when it has none by that name.
void* FindExport(void* library, const char* name);

// Whether the export at the address is code. False where the platform can
// tell that it is not: the symbol's type in the dynamic symbol table (Linux),
// the section of its module that holds it (Windows).
bool IsFunction(const void* address);

void CloseLibrary(void* library);

// Calls into the plug-in's objects. The Windows library raises a failure of
// its own as a Microsoft C++ exception carrying the failure's HRESULT, which
// this program's C++ runtime cannot catch: CallPlugin turns it into a
// CPluginFailure. Where host and plug-in share one runtime, the plug-in's
// exceptions pass as they are.

// A failure of the plug-in that reached this program as another runtime's
// exception; what() reads "HRESULT 0x80004005", as the plug-in's own
// exception says it.
class CPluginFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls call(context), which calls the plug-in.
void CallPluginErased(void (*call)(void*), void* context);

template <class Call>
decltype(auto) CallPlugin(Call&& call)
{
    using Result = std::invoke_result_t<Call&>;
    if constexpr (std::is_void_v<Result>) {
        CallPluginErased([](void* context) { (*static_cast<std::remove_reference_t<Call>*>(context))(); }, &call);
    } else {
        std::optional<Result> result;
        auto keepResult = [&] { result.emplace(call()); };
        CallPluginErased([](void* context) { (*static_cast<decltype(keepResult)*>(context))(); }, &keepResult);
        return std::move(*result);
    }
}

} // namespace HostPlatform
