// Numbers written as the shortest decimal that reads back to the same value,
// exactly as std::to_chars writes them, straight into a character buffer.
#pragma once

#include <cstddef>

// Room enough for any number these functions write.
inline constexpr std::size_t kMaxNumberChars = 32;

// Writes value at first, which has room for kMaxNumberChars characters, and
// returns the end of what was written.
char* WriteShortest(char* first, double value);
char* WriteShortest(char* first, float value);
char* WriteInteger(char* first, long long value);
