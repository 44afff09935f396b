#include "RecordList.h"

#include <algorithm>

void CRecordList::AppendLine(std::wstring_view line, std::size_t recordLength)
{
    const std::size_t lineBegin = m_text.size();
    m_text.resize(lineBegin + line.size());
    std::transform(line.begin(), line.end(), m_text.begin() + static_cast<std::ptrdiff_t>(lineBegin),
                   [](wchar_t c) { return static_cast<char16_t>(c); });
    const std::size_t end = m_text.size();
    for (std::size_t begin = lineBegin; begin < end; begin += recordLength)
        m_ends.push_back(std::min(begin + recordLength, end));
}

void CRecordList::CopyRecord(std::size_t i, std::wstring& record) const
{
    const std::size_t begin = i == 0 ? 0 : m_ends[i - 1];
    const auto first = m_text.begin() + static_cast<std::ptrdiff_t>(begin);
    record.resize(m_ends[i] - begin);
    std::copy(first, first + static_cast<std::ptrdiff_t>(record.size()), record.begin());
}
