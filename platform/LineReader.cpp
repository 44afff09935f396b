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
    line.clear();
    m_lineHasZero = false;
    bool any = false; // an empty line is a line; the empty end of the input is not
    for (;;) {
        if (m_position == m_size && !Refill())
            return any && !m_file.Failed();
        any = true;
        const char* begin = m_buffer.get() + m_position;
        const std::size_t available = m_size - m_position;
        const auto* lineEnd = static_cast<const char*>(std::memchr(begin, '\n', available));
        if (lineEnd) {
            AppendPart(line, begin, static_cast<std::size_t>(lineEnd - begin));
            m_position += static_cast<std::size_t>(lineEnd - begin) + 1;
            return true;
        }
        AppendPart(line, begin, available);
        m_position = m_size;
    }
}

} // namespace Platform
