#include "platform/MappedLineReader.h"

#include "resources/Instruments.h"

#include <emmintrin.h>

#include <bit>
#include <cstring>

namespace Platform {
namespace {

// A block is 64 bytes, a bit for each in a stop mask; it is searched 16 bytes
// at a time with SSE2, which every x86-64 processor has.
constexpr std::size_t kBlockSize = 64;

// The bytes that stop the reading of a line are LF, which ends it, zero,
// which cuts it short, and Ctrl-Z, which ends the input: the bytes that keep
// none of the bits of kNoStop. So do a few other control bytes, which the
// reader passes over, but not the CR of a CR LF nor the tab.
constexpr char kNoStop = static_cast<char>(0xE5);
static_assert(('\n' & kNoStop) == 0 && (DeviceType::kEndOfInput & kNoStop) == 0);
static_assert(('\r' & kNoStop) != 0 && ('\t' & kNoStop) != 0);

// The bytes of the block at bytes that may stop a line, a bit for each, the
// first byte's lowest.
std::uint64_t StopsOf(const char* bytes)
{
    const __m128i noStop = _mm_set1_epi8(kNoStop);
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t stops = 0;
    for (std::size_t i = 0; i < kBlockSize; i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i found = _mm_cmpeq_epi8(_mm_and_si128(sixteen, noStop), zero);
        stops |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(found))} << i;
    }
    return stops;
}

} // namespace

CMappedLineReader::CMappedLineReader(std::string_view stored)
    : m_line(stored.data()), m_block(stored.data()), m_nextBlock(stored.data()), m_end(stored.data() + stored.size())
{
}

bool CMappedLineReader::LoadBlock()
{
    const auto left = static_cast<std::size_t>(m_end - m_nextBlock);
    if (left == 0)
        return false;
    m_block = m_nextBlock;
    if (left >= kBlockSize) {
        m_stops = StopsOf(m_block);
        m_nextBlock += kBlockSize;
        return true;
    }
    // The last bytes are searched in a copy, so that no byte after them is
    // read.
    char last[kBlockSize] = {};
    std::memcpy(last, m_block, left);
    m_stops = StopsOf(last) & ((std::uint64_t{1} << left) - 1);
    m_nextBlock = m_end;
    return true;
}

bool CMappedLineReader::Next(std::string_view& line)
{
    for (;;) {
        while (m_stops == 0) {
            if (!LoadBlock())
                return LastLine(line);
        }
        const char* stop = m_block + std::countr_zero(m_stops);
        m_stops &= m_stops - 1;
        if (*stop == '\n') {
            // A CR before the LF is half of a CR LF pair.
            line = LineUpTo(stop > m_line && stop[-1] == '\r' ? stop - 1 : stop);
            m_line = stop + 1;
            m_zero = nullptr;
            return true;
        }
        if (*stop == '\0' && !m_zero)
            m_zero = stop;
        if (*stop == DeviceType::kEndOfInput) {
            m_end = m_nextBlock = stop;
            m_stops = 0;
            return LastLine(line);
        }
    }
}

bool CMappedLineReader::LastLine(std::string_view& line)
{
    // The end of the input ends a last line, but is not one itself.
    if (m_line == m_end)
        return false;
    line = LineUpTo(m_end);
    m_line = m_end;
    return true;
}

std::string_view CMappedLineReader::LineUpTo(const char* end) const
{
    // A zero comes before the end: the CR of a CR LF is no zero.
    const char* cut = m_zero ? m_zero : end;
    return {m_line, static_cast<std::size_t>(cut - m_line)};
}

} // namespace Platform
