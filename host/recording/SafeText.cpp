/*
 * Makes outside text visible: each character IsEscaped names becomes a short backslash escape, and
 * everything else is written as UTF-8. UTF-8 input is widened first, so its invalid bytes reach
 * the same escapes as wide text.
 */
#include "host/recording/SafeText.h"

#include "platform/Utf8.h"

namespace {

// Where a byte that is not valid UTF-8 is carried (see platform/Utf8.h).
constexpr char32_t kEscapedByteBase = 0xDC00;

bool IsEscapedByte(char32_t c)
{
    // Only the upper half of this range, U+DC80 to U+DCFF, carries a byte, since bytes below 0x80
    // are valid UTF-8 on their own.
    return c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF;
}

bool IsC1Control(char32_t c)
{
    return c >= 0x80 && c < 0xA0;
}

char* WriteHex(char* out, char32_t value, int digits)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        *out++ = kHex[(value >> shift) & 0xF];
    return out;
}

} // namespace

bool IsEscaped(char32_t c, bool keepTabAndLineEnds)
{
    if (keepTabAndLineEnds && (c == U'\t' || c == U'\r' || c == U'\n'))
        return false;
    return c < 0x20 || c == 0x7F || IsC1Control(c) || IsEscapedByte(c);
}

char* WriteEscape(char* out, char32_t c)
{
    *out++ = '\\';
    if (IsC1Control(c)) {
        *out++ = 'u';
        return WriteHex(out, c, 4);
    }
    *out++ = 'x';
    // A carried byte loses its base, so U+DCE9 becomes \xe9, while a C0 control keeps its value,
    // so ESC 0x1B becomes \x1b.
    return WriteHex(out, IsEscapedByte(c) ? c - kEscapedByteBase : c, 2);
}

void AppendVisibleText(std::string& out, std::wstring_view text)
{
    // Sized for the longer of one escape and one encoded character, whichever the step writes.
    char buffer[kMaxEscapeChars > Platform::kMaxUtf8Bytes ? kMaxEscapeChars : Platform::kMaxUtf8Bytes];
    for (std::size_t i = 0; i < text.size();) {
        // Printable ASCII, most of what names hold, goes as it is.
        if (text[i] >= L' ' && text[i] < L'\x7F') {
            out += static_cast<char>(text[i++]);
            continue;
        }
        const char32_t c = Platform::NextCharacter(text, i);
        out.append(buffer, IsEscaped(c, false) ? WriteEscape(buffer, c) : Platform::WriteUtf8(buffer, c));
    }
}

std::string VisibleText(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendVisibleText(out, text);
    return out;
}

std::string VisibleText(std::string_view utf8)
{
    return VisibleText(Platform::FromUtf8(utf8));
}
