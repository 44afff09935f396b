#include "platform/LineReader.h"

#include "platform/FindByte.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

} // namespace

CLineReader::CLineReader(CTextFile& file) : m_file(file), m_buffer(new char[kBlockSize]) {}

bool CLineReader::Refill()
{
    m_position = 0;
    m_size = m_file.Read(m_buffer.get(), kBlockSize);
    m_zero = ZeroFrom(0);
    return m_size > 0;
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
        const std::size_t available = m_size - m_position;
        const auto* lineEnd = FindByte(begin, '\n', available);
        const std::size_t lineBytes = lineEnd ? static_cast<std::size_t>(lineEnd - begin) : available;
        const bool fills = !m_lineHasZero && lineBytes > most - m_joined.size();
        const std::size_t taken = fills ? most - m_joined.size() : lineBytes;
        std::size_t kept = 0;
        if (!m_lineHasZero) {
            if (m_zero < m_position)
                m_zero = ZeroFrom(m_position);
            kept = std::min(taken, m_zero - m_position);
            m_lineHasZero = kept < taken;
        }
        m_position += taken;
        const bool complete = lineEnd && !fills;
        if ((fills && !m_lineHasZero) || complete) {
            if (complete) {
                ++m_position;
                ended = true;
                m_inLine = m_lineHasZero = false;
            }
            piece = m_joined.empty() ? std::string_view(begin, kept) : std::string_view(m_joined.append(begin, kept));
            return true;
        }
        m_joined.append(begin, kept);
    }
}

} // namespace Platform
