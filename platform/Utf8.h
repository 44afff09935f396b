// UTF-8 for file names and console text. Bytes that are not valid UTF-8 are
// carried as the lone code points U+DC80 to U+DCFF and turned back into the
// same bytes, so every byte string survives a round trip.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// Appends the UTF-8 form of one character to out.
void AppendUtf8(std::string& out, wchar_t character);

} // namespace Platform
