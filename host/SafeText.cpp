/*
 * Escapes control characters and stray bytes in text bound for a terminal.
 */
#include "host/SafeText.h"

#include "platform/Utf8.h"

#include <cstdio>

namespace {

// Platform::FromUtf8 carries a byte that is not valid UTF-8 as this code
// point plus the byte.
constexpr char32_t kEscapedByteBase = 0xDC00;

bool IsEscapedByte(char32_t c)
{
    return c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF;
}

void AppendEscape(std::string& out, const char* format, unsigned value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    const std::wstring wide = Platform::FromUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < wide.size();) {
        const char32_t c = Platform::NextCharacter(wide, i);
        if (c < 0x20 || c == 0x7F) {
            AppendEscape(out, "\\x%02x", static_cast<unsigned>(c));
        } else if (c >= 0x80 && c <= 0x9F) {
            AppendEscape(out, "\\u%04x", static_cast<unsigned>(c));
        } else if (IsEscapedByte(c)) {
            // Subtracting the base restores the original byte: an invalid byte 0xFF arrives as
            // U+DCFF and is written as \xff.
            AppendEscape(out, "\\x%02x", static_cast<unsigned>(c - kEscapedByteBase));
        } else {
            char utf8[Platform::kMaxUtf8Bytes];
            out.append(utf8, Platform::WriteUtf8(utf8, c));
        }
    }
    return out;
}
