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
    m_pieceBytes = kPieceBytes / m_recordLength * m_recordLength;
    m_lengths = &lengths;
    m_lineNumber = 0;
    m_lineEnded = true;
    m_index = -1;
    m_piece = {};
    m_recordBegin = 0;
    m_bytes = {};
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
    m_bytes = {};
    m_type.reset();
    for (; m_index < index; ++m_index) {
        m_recordBegin += m_recordLength;
        while (m_recordBegin >= m_piece.size()) {
            if (!NextPiece())
                return false;
            m_recordBegin = 0;
        }
    }
    if (m_index != index)
        return false;
    // Typed from the view in hand: on Windows a view passes through memory,
    // and reading m_bytes back whole right after writing it waits for the
    // two halves just stored.
    const std::string_view bytes = m_piece.substr(m_recordBegin, m_recordLength);
    m_bytes = bytes;
    m_type = m_text.Type(bytes);
    return true;
}

void CRecordCursor::ReadToEnd()
{
    m_bytes = {};
    m_type.reset();
    while (NextPiece()) {
    }
}

// Every piece but a line's last is a whole number of records long, so that
// records are cut as the plug-in cuts the whole line.
bool CRecordCursor::NextPiece()
{
    const bool startsLine = m_lineEnded;
    if (m_ended || !m_lines->NextPiece(m_piece, m_pieceBytes, m_lineEnded)) {
        m_ended = true;
        return false;
    }
    m_lineNumber += startsLine ? 1 : 0;
    m_lengths->OnPiece(m_lineNumber, m_piece, m_lineEnded);
    return true;
}
