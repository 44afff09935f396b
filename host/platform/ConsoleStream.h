// The standard streams as the console sees them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

namespace HostPlatform {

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

} // namespace HostPlatform
