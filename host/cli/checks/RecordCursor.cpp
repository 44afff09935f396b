#include "host/cli/checks/RecordCursor.h"

#include <algorithm>

namespace {

// The most bytes of a line held at a time.
constexpr std::size_t kPieceBytes = 1 << 16;

} // namespace

bool CRecordCursor::Open(const std::wstring& path, std::size_t recordLength, Platform::IRawBytesSink& sink,
                         CLengthEvidence& lengths)
{
    m_recordLength = std::max<std::size_t>(recordLength, 1);
    m_lengths = &lengths;
    m_lineNumber = 0;
    m_lineEnded = true;
    m_index = -1;
    m_pieceRecord = 0;
    m_pieceRecords = 0;
    m_atRecord = false;
    m_type.reset();
    m_lines.reset();
    m_file = std::make_unique<Platform::CTextFile>();
    m_ended = !m_file->Open(path, sink);
    if (!m_ended)
        m_lines = std::make_unique<Platform::CLineReader>(*m_file);
    return !m_ended;
}

bool CRecordCursor::MoveTo(long long index)
{
    while (m_index < index) {
        while (++m_pieceRecord >= m_pieceRecords) {
            if (!NextPiece()) {
                m_type.reset();
                return m_atRecord = false;
            }
            m_pieceRecord = static_cast<std::size_t>(-1);
            m_pieceRecords = (m_piece.size() + m_recordLength - 1) / m_recordLength;
        }
        ++m_index;
    }
    m_atRecord = m_index == index;
    m_type = m_atRecord ? m_text.Type(Bytes()) : std::nullopt;
    return m_atRecord;
}

void CRecordCursor::ReadToEnd()
{
    m_atRecord = false;
    m_type.reset();
    while (NextPiece()) {
    }
}

std::string_view CRecordCursor::Bytes() const
{
    if (!m_atRecord)
        return {};
    return m_piece.substr(m_pieceRecord * m_recordLength, m_recordLength);
}

// Every piece but a line's last is a whole number of records long, so that
// records are cut as the plug-in cuts the whole line.
bool CRecordCursor::NextPiece()
{
    const std::size_t most = kPieceBytes / m_recordLength * m_recordLength;
    const bool startsLine = m_lineEnded;
    if (m_ended || !m_lines->NextPiece(m_piece, most, m_lineEnded)) {
        m_ended = true;
        return false;
    }
    m_lineNumber += startsLine ? 1 : 0;
    m_lengths->OnPiece(m_lineNumber, m_piece, m_lineEnded);
    return true;
}
