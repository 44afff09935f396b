#include "RecordList.h"

#include <algorithm>

void CRecordList::AppendLine(std::wstring_view line, std::size_t recordLength)
{
    m_text.append(line);
    const std::size_t end = m_text.size();
    for (std::size_t begin = end - line.size(); begin < end; begin += recordLength)
        m_ends.push_back(std::min(begin + recordLength, end));
}
