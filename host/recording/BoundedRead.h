// A small file read whole, with a cap on its size, so that a device or an
// endless stream named in its place cannot make the program grow without
// bound.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// The stream's bytes to its end; none when it holds more than limit bytes
// (no more than limit + 1 are read). A read error, wherever it comes, raises
// std::system_error with the system's reason: it is never taken for the end.
std::optional<std::string> ReadAtMost(std::FILE* stream, std::size_t limit);
