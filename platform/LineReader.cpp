/*
 * Reads the file a 64 KiB block at a time into one buffer, marking the block's LFs as bits in
 * m_lineFeeds and finding its first zero byte as it is read. NextPiece walks the block from
 * m_position and cuts a piece at the next LF, at the limit most, or at the block's end; there it
 * copies the bytes into m_joined and goes on in the next block. Next is NextPiece without a limit.
 */
#include "platform/LineReader.h"

#include "platform/ByteStops.h"
#include "platform/FindByte.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;
constexpr std::size_t kStopWords = kBlockSize / kStopBlockSize;

// The lanes of sixteen bytes that are LF.
__m128i LineFeeds(__m128i sixteen)
{
    return _mm_cmpeq_epi8(sixteen, _mm_set1_epi8('\n'));
}

} // namespace

CLineReader::CLineReader(CTextFile& file)
    : m_file(file), m_buffer(new char[kBlockSize]), m_lineFeeds(new std::uint64_t[kStopWords])
{
}

bool CLineReader::Refill()
{
    m_position = 0;
    m_size = m_file.Read(m_buffer.get(), kBlockSize);
    // The block is searched for a zero once here; NextPiece searches again only after a line has
    // passed this one.
    m_zero = ZeroFrom(0);
    FindLineFeeds();
    return m_size > 0;
}

void CLineReader::FindLineFeeds()
{
    const char* bytes = m_buffer.get();
    std::uint64_t* feeds = m_lineFeeds.get();
    const std::size_t whole = m_size / kStopBlockSize;
    for (std::size_t word = 0; word < whole; ++word)
        feeds[word] = StopsOf(bytes + word * kStopBlockSize, LineFeeds);
    if (const std::size_t left = m_size % kStopBlockSize)
        feeds[whole] = StopsOfLast(bytes + whole * kStopBlockSize, left, LineFeeds);
}

std::size_t CLineReader::LineFeedFrom(std::size_t position) const
{
    const std::size_t words = (m_size + kStopBlockSize - 1) / kStopBlockSize;
    std::size_t word = position / kStopBlockSize;
    // The shift clears the bits of the bytes before position in its word. With 64 bytes a word,
    // position 70 is word 1, shifted by 6. position must lie below m_size.
    std::uint64_t feeds = m_lineFeeds[word] & (~std::uint64_t{0} << position % kStopBlockSize);
    while (feeds == 0) {
        if (++word == words)
            return m_size;
        feeds = m_lineFeeds[word];
    }
    return word * kStopBlockSize + static_cast<std::size_t>(std::countr_zero(feeds));
}

std::size_t CLineReader::ZeroFrom(std::size_t position) const
{
    const auto* zero = FindByte(m_buffer.get() + position, '\0', m_size - position);
    return zero ? static_cast<std::size_t>(zero - m_buffer.get()) : m_size;
}

bool CLineReader::Next(std::string_view& line)
{
    bool ended = false;
    return NextPiece(line, std::string::npos, ended);
}

bool CLineReader::Next(std::string& line)
{
    std::string_view view;
    const bool read = Next(view);
    line.assign(view);
    return read;
}

// A piece that lies within one block is a view of it; only one that spans
// blocks is copied.
bool CLineReader::NextPiece(std::string_view& piece, std::size_t most, bool& ended)
{
    m_joined.clear();
    ended = false;
    // An empty line is a line; the empty end of the input is not.
    for (bool any = m_inLine;; any = true) {
        if (m_position == m_size && !Refill()) {
            ended = true;
            m_inLine = m_lineHasZero = false;
            piece = m_joined;
            return any && !m_file.Failed();
        }
        m_inLine = true;
        const char* begin = m_buffer.get() + m_position;
        const std::size_t lineFeed = LineFeedFrom(m_position);
        const bool lineEnd = lineFeed < m_size;
        const std::size_t lineBytes = lineFeed - m_position;
        // With most 100, 30 bytes joined and 90 left to the LF, the piece takes 70 and is full.
        // Once a zero is seen, the rest of the line is taken whole.
        const bool fills = !m_lineHasZero && lineBytes > most - m_joined.size();
        const std::size_t taken = fills ? most - m_joined.size() : lineBytes;
        std::size_t kept = 0;
        if (!m_lineHasZero) {
            if (m_zero < m_position)
                m_zero = ZeroFrom(m_position);
            // A zero within the run keeps only the bytes before it, and every later byte of the
            // line is then dropped.
            kept = std::min(taken, m_zero - m_position);
            m_lineHasZero = kept < taken;
        }
        m_position += taken;
        const bool complete = lineEnd && !fills;
        // A full piece that a zero cut short is not returned: the loop passes over the line to its
        // LF and ends it with the bytes kept.
        if ((fills && !m_lineHasZero) || complete) {
            if (complete) {
                ++m_position;
                ended = true;
                m_inLine = m_lineHasZero = false;
            }
            piece = m_joined.empty() ? std::string_view(begin, kept) : std::string_view(m_joined.append(begin, kept));
            return true;
        }
        // The block ends inside the line, so its part is copied for the next block's part to
        // follow.
        m_joined.append(begin, kept);
    }
}

} // namespace Platform
