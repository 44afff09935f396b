/*
 * Reads the file a 64 KiB block at a time and splits it at LF. m_position and m_size mark the
 * unread part of the buffer, so one line can be gathered across several refills.
 */
#include "import/LineReader.h"

#include <cstring>

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

} // namespace

CLineReader::CLineReader(Platform::CTextFile& file) : m_file(file), m_buffer(new char[kBlockSize]) {}

bool CLineReader::Refill()
{
    m_position = 0;
    m_size = m_file.Read(m_buffer.get(), kBlockSize);
    return m_size > 0;
}

bool CLineReader::Next(std::string& line)
{
    line.clear();
    for (;;) {
        // At the end of input, a last line without LF counts only if it holds bytes.
        if (m_position == m_size && !Refill())
            return !line.empty();
        const char* begin = m_buffer.get() + m_position;
        const std::size_t available = m_size - m_position;
        const auto* lineEnd = static_cast<const char*>(std::memchr(begin, '\n', available));
        if (lineEnd) {
            line.append(begin, lineEnd);
            m_position += static_cast<std::size_t>(lineEnd - begin) + 1;
            return true;
        }
        line.append(begin, available);
        m_position = m_size;
    }
}
