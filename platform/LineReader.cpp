#include "platform/LineReader.h"

#include <cstring>

namespace Platform {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

} // namespace

CLineReader::CLineReader(CTextFile& file) : m_file(file), m_buffer(new char[kBlockSize]) {}

bool CLineReader::Refill()
{
    m_position = 0;
    m_size = m_file.Read(m_buffer.get(), kBlockSize);
    return m_size > 0;
}

void CLineReader::AppendPart(std::string& line, const char* begin, std::size_t size)
{
    if (m_lineHasZero)
        return;
    const auto* zero = static_cast<const char*>(std::memchr(begin, '\0', size));
    m_lineHasZero = zero != nullptr;
    line.append(begin, zero ? zero : begin + size);
}

bool CLineReader::Next(std::string& line)
{
    bool ended = false;
    return NextPiece(line, std::string::npos, ended);
}

bool CLineReader::NextPiece(std::string& piece, std::size_t most, bool& ended)
{
    piece.clear();
    ended = false;
    // An empty line is a line; the empty end of the input is not.
    for (bool any = m_inLine;; any = true) {
        if (m_position == m_size && !Refill()) {
            ended = true;
            m_inLine = m_lineHasZero = false;
            return any && !m_file.Failed();
        }
        m_inLine = true;
        const char* begin = m_buffer.get() + m_position;
        const std::size_t available = m_size - m_position;
        const auto* lineEnd = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t lineBytes = lineEnd ? static_cast<std::size_t>(lineEnd - begin) : available;
        if (const std::size_t room = most - piece.size(); !m_lineHasZero && lineBytes > room) {
            AppendPart(piece, begin, room);
            m_position += room;
            if (!m_lineHasZero)
                return true;
            continue;
        }
        AppendPart(piece, begin, lineBytes);
        if (lineEnd) {
            m_position += lineBytes + 1;
            ended = true;
            m_inLine = m_lineHasZero = false;
            return true;
        }
        m_position = m_size;
    }
}

} // namespace Platform
