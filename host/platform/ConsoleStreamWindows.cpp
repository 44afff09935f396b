/*
 * Sends writes to stdin, stdout or stderr either to the console as UTF-16 or through fwrite for
 * files and pipes. The console handles of the three streams are found once, on the first call of
 * WriteStream, IsTerminal or TerminalWidth. That same first call also puts stdout and stderr in
 * binary mode. A null handle marks a stream that is not a console, and any other stream is treated
 * the same way.
 */
#include "host/platform/ConsoleStream.h"

#include "platform/Utf8.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace HostPlatform {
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
        // Binary mode keeps the C runtime from turning LF into CR LF in files and pipes.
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
        // Example: 10000 units go out as 8192 and then 1808; if unit 8191 is a high surrogate, the
        // first piece is 8191 units, keeping the pair together.
        if (length > 1 && IS_HIGH_SURROGATE(text[at + length - 1]))
            --length;
        DWORD written = 0;
        // A write of zero units counts as a failure, since at would otherwise never advance.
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
    // Window coordinates are inclusive: Left 0 and Right 119 give 120.
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}

} // namespace HostPlatform
