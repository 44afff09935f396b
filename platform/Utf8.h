// UTF-8 for file names and console text. Bytes that are not valid UTF-8 are
// carried as the lone code points U+DC80 to U+DCFF and turned back into the
// same bytes, so every byte string survives a round trip. Where wchar_t is 16
// bits wide (Windows), wide text is UTF-16: a character beyond U+FFFF is a
// surrogate pair.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// The character that starts at text[i], with i moved past it: a surrogate
// pair of UTF-16 text counts as one character, a lone surrogate as itself.
char32_t NextCharacter(std::wstring_view text, std::size_t& i);

// The most bytes one character takes in UTF-8.
inline constexpr std::size_t kMaxUtf8Bytes = 4;

// Writes the UTF-8 form of one character at out, which has room for
// kMaxUtf8Bytes, and returns the end of what was written.
char* WriteUtf8(char* out, char32_t character);

} // namespace Platform
