#include "host/cli/commands/CodePageConverter.h"

#include "host/cli/checks/FileWarnings.h"
#include "host/recording/SafeText.h"

#include "platform/Utf8.h"

#include "resources/Instruments.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// One byte for one character, so that a record's words keep their lengths.
constexpr char kReplacement = '?';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// FromUtf8 carries each byte that is not UTF-8 as one of these.
constexpr char32_t kFirstEscapedByte = 0xDC80;
constexpr char32_t kLastEscapedByte = 0xDCFF;

bool IsEscapedByte(char32_t c)
{
    return c >= kFirstEscapedByte && c <= kLastEscapedByte;
}

// Where the last whole UTF-8 sequence of the bytes ends: a sequence their
// end cuts waits for the bytes that follow.
std::size_t WholeSequencesEnd(std::string_view bytes)
{
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// The warning's text is built by appending: GCC 12 warns wrongly
// (-Wrestrict) about a string literal added to a temporary string.
Warning ReplacedWarning(long long line, char32_t c)
{
    std::string what;
    if (IsEscapedByte(c)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(c - kFirstEscapedByte + 0x80));
        what.append("a byte that is not UTF-8, ").append(hex);
    } else {
        char bytes[Platform::kMaxUtf8Bytes];
        const std::string_view character(bytes, static_cast<std::size_t>(Platform::WriteUtf8(bytes, c) - bytes));
        what.append("a character code page 1251 does not hold, \"").append(VisibleText(character)).append("\"");
    }
    what.append(": the plug-in reads \"?\" in its place");
    return {WarningKind::Encoding, line, std::nullopt, std::move(what)};
}

} // namespace

CCodePageConverter::CCodePageConverter(const Platform::ByteTable& codePage, CFileWarnings& warnings)
    : m_warnings(warnings)
{
    for (std::size_t byte = 0x80; byte < codePage.size(); ++byte)
        m_codePageBytes.emplace(static_cast<char32_t>(codePage[byte]), static_cast<char>(byte));
}

void CCodePageConverter::OnBytes(std::string_view bytes)
{
    // The first bytes are the first block read, which holds the whole mark.
    if (std::exchange(m_atStart, false) && bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    while (!bytes.empty()) {
        if (m_afterZero) {
            const std::size_t lineFeed = std::min(bytes.find('\n'), bytes.size());
            m_out.append(static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + lineFeed, '\r')), '\r');
            m_afterZero = lineFeed == bytes.size();
            bytes.remove_prefix(lineFeed);
            continue;
        }
        const std::size_t zero = bytes.find('\0');
        Convert(bytes.substr(0, zero), zero != std::string_view::npos);
        if (zero == std::string_view::npos)
            return;
        m_out += '\0';
        m_afterZero = true;
        bytes.remove_prefix(zero + 1);
    }
}

// The Ctrl-Z is kept, and the bytes after it that were read with it, so
// that the host's checks of the copy find them as in the file.
void CCodePageConverter::OnEndOfInput(std::string_view after, std::uint64_t unread)
{
    Finish();
    m_out += DeviceType::kEndOfInput;
    m_out.append(after);
    m_bytesLeftOut = unread;
}

void CCodePageConverter::Finish()
{
    Convert({}, true);
}

std::string CCodePageConverter::Take()
{
    return std::exchange(m_out, {});
}

void CCodePageConverter::Convert(std::string_view bytes, bool whole)
{
    m_pending.append(bytes);
    const std::size_t end = whole ? m_pending.size() : WholeSequencesEnd(m_pending);
    const std::wstring text = Platform::FromUtf8(std::string_view(m_pending).substr(0, end));
    m_pending.erase(0, end);
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = Platform::NextCharacter(text, i);
        const std::optional<char> byte = CodePageByte(c);
        if (!byte)
            m_warnings.Add(ReplacedWarning(m_line, c));
        m_out += byte.value_or(kReplacement);
        m_line += c == '\n' ? 1 : 0;
    }
}

// Every single-byte ANSI code page keeps ASCII as it is.
std::optional<char> CCodePageConverter::CodePageByte(char32_t c) const
{
    if (c < 0x80)
        return static_cast<char>(c);
    const auto found = m_codePageBytes.find(c);
    return found != m_codePageBytes.end() ? std::optional(found->second) : std::nullopt;
}
