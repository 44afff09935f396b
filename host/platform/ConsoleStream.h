// The standard streams as the console sees them.
#pragma once

#include <cstdio>
#include <string_view>

namespace HostPlatform {

// Writes the UTF-8 bytes to stdout or stderr; false when they did not all
// arrive. A Windows console is given the text as wide characters, whatever
// its code page; files and pipes get the bytes unchanged, as on Linux, with
// no LF turned into CR LF.
bool WriteStream(std::FILE* stream, std::string_view bytes);

// Whether stdin, stdout or stderr is a terminal.
bool IsTerminal(std::FILE* stream);

} // namespace HostPlatform
