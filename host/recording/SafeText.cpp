#include "host/recording/SafeText.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

// Where a byte that is not valid UTF-8 is carried (see platform/Utf8.h).
constexpr char32_t kEscapedByteBase = 0xDC00;

bool IsEscapedByte(char32_t c)
{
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
    return WriteHex(out, IsEscapedByte(c) ? c - kEscapedByteBase : c, 2);
}

std::size_t AppendVisibleText(std::string& out, std::wstring_view text)
{
    // Written into a block and appended a block at a time: a name in one piece.
    constexpr std::size_t kMostPerCharacter = std::max(kMaxEscapeChars, Platform::kMaxUtf8Bytes);
    char block[256];
    char* end = block;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (end > std::end(block) - kMostPerCharacter) {
            out.append(block, end);
            end = block;
        }
        // Printable ASCII, most of what names hold, goes as it is.
        if (text[i] >= L' ' && text[i] < L'\x7F') {
            *end++ = static_cast<char>(text[i++]);
            continue;
        }
        // Two bytes of UTF-8 for the letters past Latin-1's controls, Cyrillic
        // among them: never escaped.
        if (text[i] >= L'\xA0' && text[i] < L'\x800') {
            const auto c = static_cast<unsigned>(text[i++]);
            *end++ = static_cast<char>(0xC0 | c >> 6);
            *end++ = static_cast<char>(0x80 | (c & 0x3F));
            continue;
        }
        const char32_t c = Platform::NextCharacter(text, i);
        if (!IsEscaped(c, false)) {
            end = Platform::WriteUtf8(end, c);
            continue;
        }
        char* const escape = end;
        end = WriteEscape(end, c);
        characters += static_cast<std::size_t>(end - escape) - 1; // an escape is ASCII
    }
    out.append(block, end);
    return characters;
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
