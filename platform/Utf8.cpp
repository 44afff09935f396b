/*
 * Converts between wide text and UTF-8. FromUtf8 checks each sequence with SequenceLength and
 * turns each byte that starts no valid sequence into a wide unit of its own. WriteUtf8 turns those
 * units back into the same bytes. Where wchar_t is 16 bits, AppendWide and NextCharacter split and
 * join surrogate pairs.
 */
#include "platform/Utf8.h"

#include <cstdint>

namespace Platform {
namespace {

// An invalid byte b becomes the unit 0xDC00 + b. Bytes below 0x80 always form a one-byte sequence,
// so b is 0x80 to 0xFF.
constexpr std::uint32_t kEscapedByteBase = 0xDC00;
constexpr bool kUtf16 = sizeof(wchar_t) == 2;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstBeyondUtf16Unit = 0x10000;

bool IsContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx; for example, 0xA9 & 0xC0 gives 0x80.
    return (byte & 0xC0) == 0x80;
}

// The length of a well-formed sequence starting at text[i], 0 if none.
std::size_t SequenceLength(std::string_view text, std::size_t i, std::uint32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // The lead byte's high bits give the length, and its low bits start the code point. The
    // minimum refuses overlong forms: C0 80 decodes to 0, which is below 0x80, so the result is 0.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(byte))
            return 0;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Encoded surrogates are refused. For example, ED B2 80 (U+DC80) is escaped byte by byte as
    // U+DCED, U+DCB2 and U+DC80, and WriteUtf8 writes those back as ED B2 80.
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}

bool IsHighSurrogate(char32_t c)
{
    return c >= kFirstHighSurrogate && c < kFirstLowSurrogate;
}

bool IsLowSurrogate(char32_t c)
{
    return c >= kFirstLowSurrogate && c < kFirstLowSurrogate + 0x400;
}

void AppendWide(std::wstring& out, char32_t c)
{
    // Example: U+1F600 - 0x10000 = 0xF600. The high unit is 0xD800 + 0x3D = D83D, and the low unit
    // is 0xDC00 + 0x200 = DE00.
    if (kUtf16 && c >= kFirstBeyondUtf16Unit) {
        c -= kFirstBeyondUtf16Unit;
        out += static_cast<wchar_t>(kFirstHighSurrogate + (c >> 10));
        out += static_cast<wchar_t>(kFirstLowSurrogate + (c & 0x3FF));
    } else {
        out += static_cast<wchar_t>(c);
    }
}

} // namespace

char32_t NextCharacter(std::wstring_view text, std::size_t& i)
{
    const auto first = static_cast<char32_t>(text[i++]);
    // Only a high surrogate followed by a low one combines. A lone unit, including an escaped
    // byte, comes back as itself.
    if (kUtf16 && IsHighSurrogate(first) && i < text.size() && IsLowSurrogate(static_cast<char32_t>(text[i]))) {
        const auto second = static_cast<char32_t>(text[i++]);
        // This is the inverse of AppendWide: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // U+1F600.
        return kFirstBeyondUtf16Unit + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
    }
    return first;
}

char* WriteUtf8(char* out, char32_t character)
{
    const auto c = static_cast<std::uint32_t>(character);
    // This is tested before the ranges below, so an escaped byte goes back out as its one byte
    // rather than as three bytes.
    if (c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF) {
        *out++ = static_cast<char>(c - kEscapedByteBase);
    } else if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string ToUtf8(std::wstring_view text)
{
    std::string out;
    // Each wide unit yields at least one byte, so this reservation is a lower bound.
    out.reserve(text.size());
    char bytes[kMaxUtf8Bytes];
    for (std::size_t i = 0; i < text.size();)
        out.append(bytes, WriteUtf8(bytes, NextCharacter(text, i)));
    return out;
}

std::wstring FromUtf8(std::string_view text)
{
    std::wstring out;
    // The result never holds more units than the text has bytes; a four-byte sequence yields at
    // most two units.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t length = SequenceLength(text, i, codePoint);
        // Only the lead byte is escaped, and scanning resumes at the next byte. A valid sequence
        // right after a stray byte is still decoded.
        if (length == 0) {
            out += static_cast<wchar_t>(kEscapedByteBase + static_cast<unsigned char>(text[i]));
            ++i;
        } else {
            AppendWide(out, codePoint);
            i += length;
        }
    }
    return out;
}

} // namespace Platform
