/*
 * Stores a file's records in one place, as bytes in memory or in a stored file, or as UTF-16 text,
 * and keeps each record as a 64-bit span of begin and length. CutLine cuts lines into records of
 * recordLength, and CopyRecords later copies a batch of them out, bytes in one read.
 */
#include "import/RecordList.h"

#include "platform/HugePages.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

CRecordList::CRecordList(const std::optional<Platform::ByteTable>& byteTable)
    : m_byteTable(byteTable)
{
}

CRecordList::CRecordList(const Platform::ByteTable& byteTable, Platform::CStoredFile file)
    : CRecordList(std::optional(byteTable))
{
    m_stored = std::move(file);
}

std::uint64_t CRecordList::Span(std::size_t begin, std::size_t length)
{
    const std::uint64_t wideBegin = begin;
    // Throws when the length needs more than kLengthBits bits or the begin needs more than the
    // remaining bits of the 64.
    if (length >> kLengthBits != 0 || wideBegin >> (64 - kLengthBits) != 0)
        throw std::length_error("a record beyond what a record list can hold");
    return wideBegin << kLengthBits | length;
}

std::size_t CRecordList::BeginOf(std::uint64_t span)
{
    return static_cast<std::size_t>(span >> kLengthBits);
}

std::size_t CRecordList::LengthOf(std::uint64_t span)
{
    return static_cast<std::size_t>(span & ((std::uint64_t{1} << kLengthBits) - 1));
}

void CRecordList::Reserve(std::size_t characters, std::size_t recordLength)
{
    // recordLength must be above zero. For example, 1000 characters with records of 80 give room
    // for 13 spans, and short lines add more as they come.
    m_spans.reserve(characters / recordLength + 1);
    Platform::PreferLargePages(m_spans.data(), m_spans.capacity() * sizeof(std::uint64_t));
    if (m_stored.Opened())
        return;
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
    CutLine(lineBegin, m_bytes.size(), recordLength);
}

void CRecordList::AppendLine(std::wstring_view line, std::size_t recordLength)
{
    const std::size_t lineBegin = m_text.size();
    m_text.resize(lineBegin + line.size());
    std::transform(line.begin(), line.end(), m_text.begin() + static_cast<std::ptrdiff_t>(lineBegin),
                   [](wchar_t c) { return static_cast<char16_t>(c); });
    CutLine(lineBegin, m_text.size(), recordLength);
}

void CRecordList::CutLine(std::size_t lineBegin, std::size_t lineEnd, std::size_t recordLength)
{
    // With recordLength 10, a line from 0 to 25 gives spans (0,10), (10,10) and (20,5), while an
    // empty line gives none.
    for (std::size_t begin = lineBegin; begin < lineEnd; begin += recordLength)
        m_spans.push_back(Span(begin, std::min(recordLength, lineEnd - begin)));
}

bool CRecordList::CopyRecords(std::size_t first, CRecordBatch& batch) const
{
    // first must lie below Count(), and the last batch may hold fewer records than its capacity.
    batch.m_count = std::min(batch.Capacity(), Count() - first);
    if (!HoldsBytes()) {
        CopyText(first, batch);
        return true;
    }
    return CopyBytes(first, batch);
}

bool CRecordList::CopyBytes(std::size_t first, CRecordBatch& batch) const
{
    const std::size_t begin = BeginOf(m_spans[first]);
    const std::uint64_t lastSpan = m_spans[first + batch.Count() - 1];
    const std::size_t end = BeginOf(lastSpan) + LengthOf(lastSpan);
    // The batch's records lie back to back from the first begin to the last end, so one copy or
    // read covers them. The buffer is sized before the views into it are made, because resizing
    // could move it.
    batch.m_bytes.resize(end - begin);
    batch.m_byteRecords.resize(batch.Count());
    for (std::size_t k = 0; k < batch.Count(); ++k) {
        const std::uint64_t span = m_spans[first + k];
        batch.m_byteRecords[k] = {batch.m_bytes.data() + (BeginOf(span) - begin), LengthOf(span)};
    }
    if (m_stored.Opened())
        return m_stored.ReadAt(begin, batch.m_bytes.data(), end - begin) == end - begin;
    std::memcpy(batch.m_bytes.data(), m_bytes.data() + begin, end - begin);
    return true;
}

void CRecordList::CopyText(std::size_t first, CRecordBatch& batch) const
{
    batch.m_textRecords.resize(batch.Count());
    for (std::size_t k = 0; k < batch.Count(); ++k) {
        const std::uint64_t span = m_spans[first + k];
        const char16_t* text = m_text.data() + BeginOf(span);
        batch.m_textRecords[k].assign(text, text + LengthOf(span));
    }
}
