#include "host/cli/checks/RecordCursor.h"

#include <algorithm>

namespace {

constexpr char kEndOfInput = 0x1A;

} // namespace

void CRecordCursor::Open(const std::filesystem::path& path, std::size_t recordLength)
{
    m_recordLength = std::max<std::size_t>(recordLength, 1);
    m_lineNumber = 0;
    m_index = -1;
    m_lineRecord = 0;
    m_lineRecords = 0;
    m_ended = !m_lines.Open(path);
    m_atRecord = false;
}

bool CRecordCursor::MoveTo(long long index)
{
    while (m_index < index) {
        while (++m_lineRecord >= m_lineRecords) {
            if (!NextLine())
                return m_atRecord = false;
            m_lineRecord = static_cast<std::size_t>(-1);
            m_lineRecords = (m_line.size() + m_recordLength - 1) / m_recordLength;
        }
        ++m_index;
    }
    m_atRecord = m_index == index;
    return m_atRecord;
}

std::string_view CRecordCursor::Bytes() const
{
    return m_line.substr(m_lineRecord * m_recordLength, m_recordLength);
}

char CRecordCursor::TypeCharacter() const
{
    constexpr std::size_t kWordLength = 12;
    if (!m_atRecord)
        return '\0';
    const std::string_view typeWord = Bytes().substr(0, kWordLength);
    const std::size_t first = typeWord.find_first_not_of(' ');
    return first == std::string_view::npos ? '\0' : typeWord[first];
}

bool CRecordCursor::NextLine()
{
    if (m_ended || !m_lines.Next(m_line)) {
        m_ended = true;
        return false;
    }
    ++m_lineNumber;
    if (const std::size_t stop = m_line.find(kEndOfInput); stop != std::string_view::npos) {
        m_line = m_line.substr(0, stop);
        m_ended = true;
    } else if (!m_line.empty() && m_line.back() == '\r') {
        m_line.remove_suffix(1);
    }
    if (const std::size_t zero = m_line.find('\0'); zero != std::string_view::npos)
        m_line = m_line.substr(0, zero);
    return true;
}
