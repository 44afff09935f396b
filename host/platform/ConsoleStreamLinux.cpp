/*
 * Writes bytes to the C streams and asks each stream's descriptor whether it is a terminal and how
 * wide it is.
 */
#include "host/platform/ConsoleStream.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace HostPlatform {

bool WriteStream(std::FILE* stream, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

bool IsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

} // namespace HostPlatform

namespace HostPlatform {

std::optional<std::size_t> TerminalWidth(std::FILE* stream)
{
    winsize size{};
    // The ioctl fails on anything but a terminal, and a terminal that reports no size gives zero
    // columns.
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return size.ws_col;
}

} // namespace HostPlatform
