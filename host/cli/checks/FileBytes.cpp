#include "host/cli/checks/FileBytes.h"

#include "platform/FindByte.h"
#include "resources/Instruments.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <utility>

using DeviceType::kEndOfInput;

namespace {

Warning FileWarning(WarningKind kind, std::optional<long long> line, std::string message)
{
    return {kind, line, std::nullopt, std::move(message)};
}

// Text of Latin letters in UTF-16 has a zero byte beside each letter.
bool LooksLikeUtf16(std::string_view first)
{
    const auto zeros = std::count(first.begin(), first.end(), '\0');
    return first.size() >= 4 && static_cast<std::size_t>(zeros) * 3 > first.size();
}

// The offset of the first byte from i on that equals byte; the block's size
// for none.
std::size_t Find(std::string_view block, char byte, std::size_t i)
{
    const char* found = Platform::FindByte(block.data() + i, byte, block.size() - i);
    return found ? static_cast<std::size_t>(found - block.data()) : block.size();
}

// Counted 64 bytes at a time with SSE2, which every x86-64 processor has: a
// search per line costs a call for each hundred bytes. Each byte lane counts
// the line feeds of up to 63 runs of 64 bytes, at most 252, before the lanes
// are summed.
long long CountLineFeeds(std::string_view text)
{
    constexpr std::size_t kRun = 64;
    constexpr std::size_t kRunsPerSum = 63;
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    long long count = 0;
    std::size_t i = 0;
    while (text.size() - i >= kRun) {
        const std::size_t end = i + std::min((text.size() - i) / kRun, kRunsPerSum) * kRun;
        __m128i lanes = zero;
        for (; i < end; i += kRun) {
            for (std::size_t k = 0; k < kRun; k += 16) {
                const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + k));
                lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(sixteen, lineFeed));
            }
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        count += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
    }
    return count + std::count(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), '\n');
}

// A byte that tells nothing by itself: printable ASCII.
bool IsPlain(char c)
{
    return c >= 0x20 && c < 0x7F;
}

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighs = 0x8080808080808080;

// Whether any of 8 bytes is not plain: below 0x20, DEL, or beyond ASCII. The
// subtractions borrow only past a byte that answers yes, so the answer for
// the 8 together is exact.
bool AnyNotPlain(std::uint64_t bytes)
{
    const std::uint64_t del = bytes ^ (kOnes * 0x7F);
    const std::uint64_t below = (bytes - kOnes * 0x20) & ~bytes;
    const std::uint64_t isDel = (del - kOnes) & ~del;
    return ((below | isDel) & kHighs) != 0 || (bytes & kHighs) != 0;
}

// Whether any of 8 bytes is zero or beyond ASCII, exact as above.
bool AnyZeroOrHigh(std::uint64_t bytes)
{
    return ((((bytes - kOnes) & ~bytes) | bytes) & kHighs) != 0;
}

// The bytes from i on, 8 at a time, up to the first 8 of which any answers
// yes.
template <class AnyOf>
std::size_t SkipWords(std::string_view block, std::size_t i, AnyOf anyOf)
{
    std::uint64_t eight = 0;
    for (; i + sizeof eight <= block.size(); i += sizeof eight) {
        std::memcpy(&eight, block.data() + i, sizeof eight);
        if (anyOf(eight))
            break;
    }
    return i;
}

// The first zero byte or byte beyond ASCII from i on, or the block's end.
std::size_t FindZeroOrHigh(std::string_view block, std::size_t i)
{
    i = SkipWords(block, i, AnyZeroOrHigh);
    while (i < block.size() && block[i] != '\0' && static_cast<unsigned char>(block[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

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

CFileByteChecks::CFileByteChecks(CFileWarnings& warnings, FileBytesOrigin origin)
    : m_warnings(warnings), m_origin(std::move(origin))
{
}

std::string CFileByteChecks::ReadAsCodePage() const
{
    return ": the file is read as code page 1251" + m_origin.codePageReason + ", its letters will be wrong";
}

void CFileByteChecks::Start(std::string_view first)
{
    if (first.starts_with("\xEF\xBB\xBF")) {
        m_utf8Sequences = -1; // the mark is not a letter
        m_warnings.Add(FileWarning(WarningKind::Encoding, 1, "a UTF-8 byte order mark" + ReadAsCodePage()));
    } else if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF"))
        m_warnings.Add(FileWarning(WarningKind::Encoding, 1, "a UTF-16 byte order mark: the file is UTF-16, which "
                                                              "the plug-in cannot read"));
    else if (LooksLikeUtf16(first))
        m_warnings.Add(FileWarning(WarningKind::Encoding, 1, "every other byte is zero: the file looks like UTF-16, "
                                                              "which the plug-in cannot read"));
}

void CFileByteChecks::OnBytes(std::string_view block)
{
    if (m_first) {
        m_first = false;
        Start(block);
    }
    for (std::size_t i = 0; i < block.size();) {
        if (Settled()) {
            if ((i = PassTo(block, i, Find(block, '\0', i))) == block.size())
                break;
        } else if (m_lineFeeds > 0) {
            if ((i = PassTo(block, i, FindZeroOrHigh(block, i))) == block.size())
                break;
        } else if (!m_pendingCr && IsPlain(block[i])) {
            i = std::max(SkipWords(block, i, AnyNotPlain), i + 1);
            continue;
        }
        ScanByte(block, i);
    }
}

std::size_t CFileByteChecks::PassTo(std::string_view block, std::size_t i, std::size_t event)
{
    const long long lineFeeds = CountLineFeeds(block.substr(i, event - i));
    m_line += lineFeeds;
    m_lineFeeds += lineFeeds;
    m_zeroInLine = m_zeroInLine && lineFeeds == 0;
    return event;
}

void CFileByteChecks::ScanByte(std::string_view block, std::size_t& i)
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

// Line ends and further Ctrl-Z bytes after the end are harmless; the bytes
// the file holds beyond the block are counted by its size, never read.
void CFileByteChecks::OnEndOfInput(std::string_view after, std::uint64_t unread)
{
    m_endLine = m_line;
    m_bytesAfterEnd = static_cast<long long>(unread + m_origin.bytesLeftOut)
                      + std::count_if(after.begin(), after.end(),
                                      [](char c) { return c != '\r' && c != '\n' && c != kEndOfInput; });
}

void CFileByteChecks::EndFile()
{
    if (m_pendingCr)
        ++m_loneCarriageReturns;
    if (m_utf8Sequences > 0 && m_otherHighBytes == 0)
        m_warnings.Add(FileWarning(WarningKind::Encoding, m_firstUtf8Line,
                                   std::to_string(m_utf8Sequences) + " characters of UTF-8, the first \"" + m_firstUtf8
                                       + "\"" + ReadAsCodePage()));
    if (m_loneCarriageReturns > 0 && m_lineFeeds == 0)
        m_warnings.Add(FileWarning(WarningKind::CrOnly, std::nullopt,
                                   "CR-only line ends: the plug-in reads the file as one line cut into records"));
    if (m_bytesAfterEnd > 0)
        m_warnings.Add(FileWarning(WarningKind::AfterCtrlZ, m_endLine,
                                   std::to_string(m_bytesAfterEnd) + " bytes after a Ctrl-Z byte are ignored"));
}

