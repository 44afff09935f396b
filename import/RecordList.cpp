#include "import/RecordList.h"

#include "import/ByteWidening.h"

#include "platform/HugePages.h"

#include <algorithm>

CRecordList::CRecordList(const std::optional<Platform::ByteTable>& byteTable)
    : m_byteTable(byteTable), m_keepsAscii(byteTable && KeepsAscii(*byteTable))
{
}

void CRecordList::Reserve(std::size_t characters, std::size_t recordLength)
{
    m_ends.reserve(characters / recordLength + 1);
    Platform::PreferLargePages(m_ends.data(), m_ends.capacity() * sizeof(std::size_t));
    if (HoldsBytes()) {
        m_bytes.reserve(characters);
        Platform::PreferLargePages(m_bytes.data(), m_bytes.capacity());
    } else {
        m_text.reserve(characters);
        Platform::PreferLargePages(m_text.data(), m_text.capacity() * sizeof(char16_t));
    }
}

void CRecordList::AppendLine(std::string_view bytes, std::size_t recordLength)
{
    const std::size_t lineBegin = m_bytes.size();
    m_bytes.append(bytes);
    CutLine(lineBegin, recordLength);
}

void CRecordList::AppendLine(std::wstring_view line, std::size_t recordLength)
{
    const std::size_t lineBegin = m_text.size();
    m_text.resize(lineBegin + line.size());
    std::transform(line.begin(), line.end(), m_text.begin() + static_cast<std::ptrdiff_t>(lineBegin),
                   [](wchar_t c) { return static_cast<char16_t>(c); });
    CutLine(lineBegin, recordLength);
}

void CRecordList::CutLine(std::size_t lineBegin, std::size_t recordLength)
{
    const std::size_t end = BlockSize();
    for (std::size_t begin = lineBegin; begin < end; begin += recordLength)
        m_ends.push_back(std::min(begin + recordLength, end));
}

void CRecordList::CopyRecord(std::size_t i, std::wstring& record) const
{
    const std::size_t begin = i == 0 ? 0 : m_ends[i - 1];
    record.resize(m_ends[i] - begin);
    const auto offset = static_cast<std::ptrdiff_t>(begin);
    const auto length = static_cast<std::ptrdiff_t>(record.size());
    if (HoldsBytes()) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_bytes.data()) + offset;
        WidenBytes(bytes, record.size(), *m_byteTable, m_keepsAscii, record.data());
    } else {
        std::copy(m_text.begin() + offset, m_text.begin() + offset + length, record.begin());
    }
}
