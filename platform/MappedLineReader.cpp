#include "platform/MappedLineReader.h"

#include "platform/TextFile.h"

#include "resources/Instruments.h"

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

// The Ctrl-Z that ends the input is looked for a stretch ahead of the lines,
// so that both searches read bytes the cache still holds. A stretch is as
// long as a block of CLineReader: a page that cannot be read loses the lines
// of its block, as a block that cannot be read does.
constexpr std::size_t kClearStretch = std::size_t{1} << 16;

// The first byte in [begin, end) that is byte, or end.
const char* FindOrEnd(const char* begin, const char* end, char byte)
{
    const void* found = std::memchr(begin, byte, static_cast<std::size_t>(end - begin));
    return found ? static_cast<const char*>(found) : end;
}

// A line's stored bytes as the text mode yields them: a CR before its LF is
// half of a CR LF pair, and a zero byte ends it.
std::string_view LineOf(const char* begin, const char* end, bool endedByLineFeed, const char* zero)
{
    if (endedByLineFeed && end > begin && end[-1] == '\r')
        --end;
    end = std::min(end, zero);
    return {begin, static_cast<std::size_t>(end - begin)};
}

} // namespace

CMappedLineReader::CMappedLineReader(std::string_view stored)
    : m_position(stored.data()), m_clear(stored.data()), m_zero(stored.data()), m_end(stored.data() + stored.size())
{
}

bool CMappedLineReader::ExtendClear()
{
    if (m_endFound)
        return false;
    const char* stretchEnd = m_clear + std::min<std::size_t>(kClearStretch, static_cast<std::size_t>(m_end - m_clear));
    if (const char* stop = FindOrEnd(m_clear, stretchEnd, DeviceType::kEndOfInput); stop != stretchEnd)
        m_end = stretchEnd = stop;
    m_endFound = stretchEnd == m_end;
    if (m_zero == m_clear)
        m_zero = FindOrEnd(m_clear, stretchEnd, '\0');
    m_clear = stretchEnd;
    return true;
}

bool CMappedLineReader::Next(std::string_view& line)
{
    // Each stretch is searched for the LF once, however long the line.
    const char* from = m_position;
    for (;;) {
        if (const char* lineFeed = FindOrEnd(from, m_clear, '\n'); lineFeed != m_clear) {
            line = LineOf(m_position, lineFeed, true, m_zero);
            MoveTo(lineFeed + 1);
            return true;
        }
        from = m_clear;
        if (!ExtendClear()) {
            // The end of the input ends a last line, but is not one itself.
            if (m_position == m_clear)
                return false;
            line = LineOf(m_position, m_clear, false, m_zero);
            MoveTo(m_clear);
            return true;
        }
    }
}

void CMappedLineReader::MoveTo(const char* position)
{
    m_position = position;
    if (m_zero < m_position)
        m_zero = FindOrEnd(m_position, m_clear, '\0');
}

} // namespace Platform
