#include "host/cli/checks/FileBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>

namespace {

constexpr char kEndOfInput = 0x1A;
constexpr std::size_t kBlockSize = 1 << 16;

Warning FileWarning(WarningKind kind, std::optional<long long> line, std::string message)
{
    return {kind, line, std::nullopt, std::move(message)};
}

// The length of the valid multi-byte UTF-8 sequence at text[i], 0 for none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Text of Latin letters in UTF-16 has a zero byte beside each letter.
bool LooksLikeUtf16(std::string_view first)
{
    const auto zeros = std::count(first.begin(), first.end(), '\0');
    return first.size() >= 4 && static_cast<std::size_t>(zeros) * 3 > first.size();
}

// Found line by line with memchr, faster than a count of every byte on lines
// of a hundred bytes.
long long CountLineFeeds(std::string_view text)
{
    long long count = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        ++count;
    return count;
}

// Walks the bytes, keeping what the warnings need.
class CByteScan {
public:
    explicit CByteScan(CFileWarnings& warnings) : m_warnings(warnings) {}

    void Start(std::string_view first);
    // Returns false once a Ctrl-Z has ended the input.
    bool Scan(std::string_view block);
    void AfterEnd(std::string_view block);
    void Finish();

private:
    // Once the file has a line feed and a byte beyond ASCII that is not UTF-8,
    // the line ends and the encoding have told all they can: only zero bytes
    // and a Ctrl-Z are left to find, and the line feeds before them to count.
    bool Settled() const { return m_lineFeeds > 0 && m_otherHighBytes > 0; }
    // The next zero byte from i, or ctrlZ, or the end of the block; counts the
    // line feeds passed.
    std::size_t SkipToEvent(std::string_view block, std::size_t i, std::size_t ctrlZ);
    void ScanByte(std::string_view block, std::size_t& i);

    CFileWarnings& m_warnings;
    long long m_line = 1;
    long long m_lineFeeds = 0;
    long long m_loneCarriageReturns = 0;
    bool m_pendingCr = false;
    bool m_zeroInLine = false;
    long long m_utf8Sequences = 0;
    long long m_otherHighBytes = 0;
    long long m_firstUtf8Line = 0;
    std::string m_firstUtf8;
    long long m_endLine = 0;
    long long m_bytesAfterEnd = 0;
};

void CByteScan::Start(std::string_view first)
{
    if (first.starts_with("\xEF\xBB\xBF")) {
        m_utf8Sequences = -1; // the mark is not a letter
        m_warnings.Add(FileWarning(WarningKind::Encoding, 1, "a UTF-8 byte order mark: the file is read as code page "
                                                              "1251, its letters will be wrong"));
    } else if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF"))
        m_warnings.Add(FileWarning(WarningKind::Encoding, 1, "a UTF-16 byte order mark: the file is UTF-16, which "
                                                              "the plug-in cannot read"));
    else if (LooksLikeUtf16(first))
        m_warnings.Add(FileWarning(WarningKind::Encoding, 1, "every other byte is zero: the file looks like UTF-16, "
                                                              "which the plug-in cannot read"));
}

// A byte that tells nothing by itself: printable ASCII.
bool IsPlain(char c)
{
    return c >= 0x20 && c < 0x7F;
}

// Whether any of 8 bytes is not plain: below 0x20, DEL, or beyond ASCII. The
// subtractions borrow only past a byte that answers yes, so the answer for
// the 8 together is exact.
bool AnyNotPlain(std::uint64_t bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const std::uint64_t del = bytes ^ (kOnes * 0x7F);
    const std::uint64_t below = (bytes - kOnes * 0x20) & ~bytes;
    const std::uint64_t isDel = (del - kOnes) & ~del;
    return ((below | isDel) & kHighs) != 0 || (bytes & kHighs) != 0;
}

// The plain bytes from i on, 8 at a time.
std::size_t SkipPlain(std::string_view block, std::size_t i)
{
    std::uint64_t eight = 0;
    for (; i + sizeof eight <= block.size(); i += sizeof eight) {
        std::memcpy(&eight, block.data() + i, sizeof eight);
        if (AnyNotPlain(eight))
            break;
    }
    return i;
}

bool CByteScan::Scan(std::string_view block)
{
    const std::size_t ctrlZ = std::min(block.find(kEndOfInput), block.size());
    for (std::size_t i = 0; i < block.size();) {
        if (Settled()) {
            if ((i = SkipToEvent(block, i, ctrlZ)) == block.size())
                break;
        } else if (!m_pendingCr && IsPlain(block[i])) {
            i = std::max(SkipPlain(block, i), i + 1);
            continue;
        }
        if (block[i] == kEndOfInput) {
            m_endLine = m_line;
            AfterEnd(block.substr(i + 1));
            return false;
        }
        ScanByte(block, i);
    }
    return true;
}

std::size_t CByteScan::SkipToEvent(std::string_view block, std::size_t i, std::size_t ctrlZ)
{
    const std::size_t event = std::min(block.find('\0', i), ctrlZ);
    const long long lineFeeds = CountLineFeeds(block.substr(i, event - i));
    m_line += lineFeeds;
    m_lineFeeds += lineFeeds;
    m_zeroInLine = m_zeroInLine && lineFeeds == 0;
    return event;
}

void CByteScan::ScanByte(std::string_view block, std::size_t& i)
{
    const char c = block[i];
    if (m_pendingCr && c != '\n')
        ++m_loneCarriageReturns;
    m_pendingCr = c == '\r';
    if (c == '\n') {
        ++m_lineFeeds;
        ++m_line;
        m_zeroInLine = false;
    } else if (c == '\0' && !m_zeroInLine) {
        m_zeroInLine = true;
        m_warnings.Add(FileWarning(WarningKind::ZeroByte, m_line, "a zero byte: the rest of the line is ignored"));
    } else if (static_cast<unsigned char>(c) >= 0x80) {
        // A sequence cut by the end of the block counts as other bytes.
        if (const std::size_t length = Utf8SequenceLength(block, i)) {
            if (++m_utf8Sequences == 1) {
                m_firstUtf8.assign(block.substr(i, length));
                m_firstUtf8Line = m_line;
            }
            i += length;
            return;
        }
        ++m_otherHighBytes;
    }
    ++i;
}

void CByteScan::AfterEnd(std::string_view block)
{
    m_bytesAfterEnd += static_cast<long long>(
        std::count_if(block.begin(), block.end(), [](char c) { return c != '\r' && c != '\n' && c != kEndOfInput; }));
}

void CByteScan::Finish()
{
    if (m_pendingCr)
        ++m_loneCarriageReturns;
    if (m_utf8Sequences > 0 && m_otherHighBytes == 0)
        m_warnings.Add(FileWarning(WarningKind::Encoding, m_firstUtf8Line,
                                   std::to_string(m_utf8Sequences) + " characters of UTF-8, the first \"" + m_firstUtf8
                                       + "\": the file is read as code page 1251, its letters will be wrong"));
    if (m_loneCarriageReturns > 0 && m_lineFeeds == 0)
        m_warnings.Add(FileWarning(WarningKind::CrOnly, std::nullopt,
                                   "CR-only line ends: the plug-in reads the file as one line cut into records"));
    if (m_bytesAfterEnd > 0)
        m_warnings.Add(FileWarning(WarningKind::AfterCtrlZ, m_endLine,
                                   std::to_string(m_bytesAfterEnd) + " bytes after a Ctrl-Z byte are ignored"));
}

} // namespace

void CheckFileBytes(const std::filesystem::path& path, CFileWarnings& warnings)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    std::string block(kBlockSize, '\0');
    CByteScan scan(warnings);
    bool reading = true;
    for (bool first = true;; first = false) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::string_view read(block.data(), static_cast<std::size_t>(in.gcount()));
        if (read.empty())
            break;
        if (first)
            scan.Start(read);
        if (reading)
            reading = scan.Scan(read);
        else
            scan.AfterEnd(read);
    }
    scan.Finish();
}
