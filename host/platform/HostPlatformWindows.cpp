// The host's platform layer on Windows.
#include "host/platform/HostPlatform.h"

#include "boundary/PluginCallCatching.h"
#include "platform/Utf8.h"
#include "services/HResultError.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// The C runtime expands wildcards in the arguments (*.txt) before wmain, as
// Windows' own command-line programs do; an argument that matches no file
// stays as it is.
extern "C" {
int _dowildcard = -1;
}

namespace HostPlatform {
namespace {

// The system's description of the error with its number, "%1" in it standing
// for the name given.
std::string WindowsErrorText(DWORD error, const std::wstring& name = L"")
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::wstring description(text, length);
    LocalFree(text);
    description.erase(description.find_last_not_of(L" .\r\n") + 1);
    for (std::size_t at = description.find(L"%1"); at != std::wstring::npos;
         at = description.find(L"%1", at + name.size()))
        description.replace(at, 2, name);
    const std::string number = "error " + std::to_string(error);
    return description.empty() ? number : Platform::ToUtf8(description) + " (" + number + ")";
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, ArgumentChar** argv)
{
    std::vector<std::string> arguments;
    // Windows' own programs show their help for /?, which no file name can be.
    for (int i = 1; i < argc; ++i)
        arguments.push_back(std::wstring_view(argv[i]) == L"/?" ? "--help" : Platform::ToUtf8(argv[i]));
    return arguments;
}

// The C runtime keeps descriptors 0 to 2 for the standard streams even when
// the process has no such handle, so no file the program opens can take
// their place.
void OccupyClosedStandardDescriptors() {}

namespace {

// Ctrl-C, Ctrl-Break, a closed console, a log-off or shut-down, on a thread
// of its own: the files are removed (they are opened with
// FILE_SHARE_DELETE), then the default handler ends the program.
BOOL WINAPI RemoveFilesAndEnd(DWORD)
{
    for (const auto& slot : Detail::g_registeredPaths)
        if (const wchar_t* path = slot.load())
            DeleteFileW(path);
    return FALSE;
}

} // namespace

void InstallSignalCleanup()
{
    SetConsoleCtrlHandler(RemoveFilesAndEnd, TRUE);
}

void SetBinaryStandardInput()
{
    _setmode(_fileno(stdin), _O_BINARY);
}

namespace {

struct Streams {
    HANDLE inConsole;
    HANDLE outConsole;
    HANDLE errorConsole;
};

// The stream's console; null when it is a file, a pipe or a device.
HANDLE ConsoleOf(std::FILE* stream)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

const Streams& StandardStreams()
{
    static const Streams streams = [] {
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        return Streams{ConsoleOf(stdin), ConsoleOf(stdout), ConsoleOf(stderr)};
    }();
    return streams;
}

HANDLE ConsoleFor(std::FILE* stream)
{
    const Streams& streams = StandardStreams();
    if (stream == stdin)
        return streams.inConsole;
    if (stream == stdout)
        return streams.outConsole;
    return stream == stderr ? streams.errorConsole : nullptr;
}

// Written in pieces that no console version refuses, never splitting a
// surrogate pair.
bool WriteToConsole(HANDLE console, std::string_view utf8)
{
    constexpr std::size_t kPiece = 8192;
    const std::wstring text = Platform::FromUtf8(utf8);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = std::min(kPiece, text.size() - at);
        if (length > 1 && IS_HIGH_SURROGATE(text[at + length - 1]))
            --length;
        DWORD written = 0;
        if (!WriteConsoleW(console, text.data() + at, static_cast<DWORD>(length), &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

} // namespace

bool WriteStream(std::FILE* stream, std::string_view bytes)
{
    if (const HANDLE console = ConsoleFor(stream))
        return WriteToConsole(console, bytes);
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

bool IsTerminal(std::FILE* stream)
{
    return ConsoleFor(stream) != nullptr;
}

// The console window's visible width, not its buffer's.
std::optional<std::size_t> TerminalWidth(std::FILE* stream)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    const HANDLE console = ConsoleFor(stream);
    if (!console || !GetConsoleScreenBufferInfo(console, &info) || info.srWindow.Right < info.srWindow.Left)
        return std::nullopt;
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}

std::filesystem::path NativePath(std::string_view utf8)
{
    return std::filesystem::path(Platform::FromUtf8(utf8));
}

std::string DisplayPath(const std::filesystem::path& path)
{
    return Platform::ToUtf8(path.native());
}

// The module's name, in a buffer doubled until the whole name fits.
std::filesystem::path ExecutableFolder()
{
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size())
            return std::filesystem::path(std::wstring(name.data(), length)).parent_path();
        name.resize(name.size() * 2);
    }
}

// The value is read as wide text, since the narrow environment is in the
// ANSI code page.
std::optional<std::filesystem::path> ConfigurationFolder()
{
    const wchar_t* value = _wgetenv(L"APPDATA");
    if (!value || !*value || !std::filesystem::path(value).is_absolute())
        return std::nullopt;
    return std::filesystem::path(value);
}

const char* ConfigurationFolderVariables()
{
    return "APPDATA";
}

UniqueFile OpenForReading(const std::filesystem::path& path)
{
    return UniqueFile(_wfopen(path.c_str(), L"rb"));
}

namespace {

constexpr int kNameAttempts = 16;

HANDLE CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix, std::filesystem::path& path)
{
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path = folder / (std::string(prefix) + std::to_string(random() % 1000000));
        // Others may read it (the plug-in reads a copy of standard input by
        // its name) and a console handler may delete it while it is open.
        const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return handle;
    }
    return INVALID_HANDLE_VALUE;
}

// Empty when the target is a regular file or names none; else why it may
// not be replaced.
std::string WhyNotReplaceable(const std::filesystem::path& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? "" : WindowsErrorText(error);
    }
    return attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT) ? "not a regular file" : "";
}

bool IsTargetExisting(DWORD error)
{
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

} // namespace

CTemporaryFile::CTemporaryFile(const std::filesystem::path& folder, std::string_view prefix)
{
    std::filesystem::path path;
    const HANDLE handle = CreateUniqueFile(folder, prefix, path);
    if (handle == INVALID_HANDLE_VALUE) {
        m_error = WindowsErrorText(GetLastError());
        return;
    }
    m_path = std::move(path);
    RemoveOnSignal(m_path.c_str());
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    m_stream = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
    if (!m_stream) {
        Fail();
        if (descriptor < 0)
            CloseHandle(handle);
        else
            _close(descriptor);
    }
}

bool CTemporaryFile::Sync(std::FILE* stream)
{
    if (FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)))))
        return true;
    m_error = WindowsErrorText(GetLastError());
    return false;
}

MoveResult CTemporaryFile::MoveTo(const std::filesystem::path& target, bool replace, NewFilePermissions)
{
    if (replace && !(m_error = WhyNotReplaceable(target)).empty())
        return MoveResult::Failed;
    if (!Close())
        return MoveResult::Failed;
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(m_path.c_str(), target.c_str(), flags)) {
        const DWORD error = GetLastError();
        m_error = WindowsErrorText(error);
        return IsTargetExisting(error) ? MoveResult::TargetExists : MoveResult::Failed;
    }
    m_moved = true;
    ForgetOnSignal(m_path.c_str());
    return MoveResult::Moved;
}

TemporaryFolder TemporaryFilesFolder()
{
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    return {std::wstring(folder, length), "TMP"};
}

namespace {

// The module that holds the address (a forwarded export lies in another).
HMODULE ModuleHolding(const void* address)
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    return module;
}

// The section of the module's PE headers whose memory holds the RVA; null
// when none does.
const IMAGE_SECTION_HEADER* SectionHolding(HMODULE module, std::uintptr_t rva)
{
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        const DWORD size = std::max(section->Misc.VirtualSize, section->SizeOfRawData);
        if (rva >= section->VirtualAddress && rva - section->VirtualAddress < size)
            return section;
    }
    return nullptr;
}

} // namespace

void* OpenLibrary(const std::filesystem::path& path, std::string& error)
{
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module)
        error = WindowsErrorText(GetLastError(), path.filename().wstring());
    return module;
}

void* FindExport(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

bool IsFunction(const void* address)
{
    const HMODULE module = ModuleHolding(address);
    if (!module)
        return true;
    const std::uintptr_t rva = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module);
    const IMAGE_SECTION_HEADER* section = SectionHolding(module, rva);
    return section && (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0;
}

void CloseLibrary(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

void CallPluginErased(void (*call)(void*), void* context)
{
    const Boundary::CPluginCallEnd end = Boundary::CallPluginCatchingFailure(call, context);
    if (!end.raised)
        return;
    if (!end.failure)
        throw CPluginFailure("an exception of a type this program does not know");
    throw CPluginFailure(HResultText(*end.failure));
}

} // namespace HostPlatform
