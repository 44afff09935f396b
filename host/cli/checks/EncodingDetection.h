// Whether a data file is UTF-8, told from its first letters beyond ASCII: a
// code-page file usually shows one in its first record, so telling it costs
// a few kilobytes of reading, never a second pass over the file. The bytes
// are read as the plug-in reads them: up to a Ctrl-Z, each line to its first
// zero byte.
#pragma once

#include <cstddef>
#include <string>

// The most bytes from the start of a file in which a letter is looked for.
inline constexpr std::size_t kEncodingPrefixBytes = std::size_t{64} << 10;
// The letters beyond ASCII that decide, when the prefix holds that many.
inline constexpr int kEncodingDecidingLetters = 8;

// Whether the first letters beyond ASCII in the file's first
// kEncodingPrefixBytes are valid UTF-8 multi-byte sequences: the first
// kEncodingDecidingLetters of them, or as many as there are, at least one (a
// byte order mark counts). Reading stops at the first letter that is not.
// False for a file that cannot be opened or read.
bool StartsAsUtf8(const std::wstring& path);
