#include "platform/StoredLineReader.h"

#include "platform/ByteStops.h"
#include "resources/Instruments.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

// The bytes that stop the reading of a line are LF, which ends it, zero,
// which cuts it short, and Ctrl-Z, which ends the input: the bytes that keep
// none of the bits of kNoStop. So do a few other control bytes, which the
// reader passes over, but not the CR of a CR LF nor the tab.
constexpr char kNoStop = static_cast<char>(0xE5);
static_assert(('\n' & kNoStop) == 0 && (DeviceType::kEndOfInput & kNoStop) == 0);
static_assert(('\r' & kNoStop) != 0 && ('\t' & kNoStop) != 0);

__m128i MayStop(__m128i sixteen)
{
    return _mm_cmpeq_epi8(_mm_and_si128(sixteen, _mm_set1_epi8(kNoStop)), _mm_setzero_si128());
}

} // namespace

CStoredLineReader::CStoredLineReader(const CStoredFile& file, std::size_t blockSize)
    : m_file(file), m_blockSize(blockSize), m_buffer(std::make_unique_for_overwrite<char[]>(blockSize)),
      m_end(file.Size())
{
}

bool CStoredLineReader::ReadBlock()
{
    m_bufferBegin += m_buffered;
    if (m_failed || m_bufferBegin >= m_end)
        return false;
    const std::size_t wanted = std::min(m_blockSize, m_end - m_bufferBegin);
    m_buffered = m_file.ReadAt(m_bufferBegin, m_buffer.get(), wanted);
    m_stretch = m_nextStretch = 0;
    // The lines that end in the bytes read are whole; the one the end cuts
    // short is not.
    m_failed = m_buffered < wanted;
    return m_buffered > 0;
}

bool CStoredLineReader::LoadStops()
{
    if (m_nextStretch > 0)
        m_byteBefore = m_buffer[m_nextStretch - 1];
    if (m_nextStretch == m_buffered && !ReadBlock())
        return false;
    m_stretch = m_nextStretch;
    const std::size_t left = m_buffered - m_stretch;
    if (left >= kStopBlockSize) {
        m_stops = StopsOf(&m_buffer[m_stretch], MayStop);
        m_nextStretch += kStopBlockSize;
        return true;
    }
    m_stops = StopsOfLast(&m_buffer[m_stretch], left, MayStop);
    m_nextStretch = m_buffered;
    return true;
}

bool CStoredLineReader::Next(StoredLine& line)
{
    for (;;) {
        while (m_stops == 0) {
            if (!LoadStops())
                return LastLine(line);
        }
        const auto at = static_cast<std::size_t>(std::countr_zero(m_stops));
        m_stops &= m_stops - 1;
        const char stop = m_buffer[m_stretch + at];
        const std::size_t offset = m_bufferBegin + m_stretch + at;
        if (stop == '\n') {
            // A CR before the LF is half of a CR LF pair.
            const char before = at > 0 ? m_buffer[m_stretch + at - 1] : m_byteBefore;
            line = LineUpTo(offset > m_line && before == '\r' ? offset - 1 : offset);
            m_line = offset + 1;
            m_zero = kNoZero;
            return true;
        }
        if (stop == '\0' && m_zero == kNoZero)
            m_zero = offset;
        if (stop == DeviceType::kEndOfInput) {
            m_end = offset;
            m_stops = 0;
            m_nextStretch = m_buffered;
            return LastLine(line);
        }
    }
}

bool CStoredLineReader::LastLine(StoredLine& line)
{
    // The end of the input ends a last line, but is not one itself; a read
    // error ends none.
    if (m_failed || m_line >= m_end)
        return false;
    line = LineUpTo(m_end);
    m_line = m_end;
    return true;
}

StoredLine CStoredLineReader::LineUpTo(std::size_t end) const
{
    // A zero comes before the end: the CR of a CR LF is no zero.
    const std::size_t cut = std::min(m_zero, end);
    return {m_line, cut - m_line};
}

} // namespace Platform
