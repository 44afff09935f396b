/*
 * Turns wide text into UTF-8 for display, one decoded character at a time: carried invalid bytes
 * and control characters are escaped as \xHH, and everything else is encoded as it is.
 */
#include "host/cli/formats/VisibleText.h"

#include "platform/Utf8.h"

namespace {

// Where a file name's invalid byte is carried (see platform/Utf8.h).
constexpr char32_t kEscapedByteBase = 0xDC00;

bool IsEscapedByte(char32_t c)
{
    return c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF;
}

} // namespace

bool IsEscapedControl(char32_t c, bool keepTabAndLineEnds)
{
    if (keepTabAndLineEnds && (c == U'\t' || c == U'\r' || c == U'\n'))
        return false;
    // C0 is below 0x20, DEL is 0x7F, and C1 runs up to 0x9F.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

char* WriteControlEscape(char* out, char32_t c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    *out++ = '\\';
    *out++ = 'x';
    *out++ = kHex[(c >> 4) & 0xF];
    *out++ = kHex[c & 0xF];
    return out;
}

std::string VisibleText(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    char buffer[Platform::kMaxUtf8Bytes];
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = Platform::NextCharacter(text, i);
        // U+DCE9 is a carried byte and becomes \xe9; U+0085 is a C1 control and becomes \x85; the
        // escape uses only the character's low eight bits.
        char* end = IsEscapedByte(c)                 ? WriteControlEscape(buffer, c - kEscapedByteBase)
                    : IsEscapedControl(c, false) ? WriteControlEscape(buffer, c)
                                                     : Platform::WriteUtf8(buffer, c);
        out.append(buffer, end);
    }
    return out;
}
