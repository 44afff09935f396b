// The records of a file as the plug-in cuts them, followed by the host in
// step with the plug-in's calls: lines read by the plug-in's own line reader,
// each cut into records of the instrument's length. Gives each record's bytes
// and the line an editor shows it on, holding a piece of a line at a time, so
// that a line of any length costs little memory, and shows every line read
// to the count of lines that only a 4TA5 record fills.
#pragma once

#include "host/cli/checks/LengthEvidence.h"
#include "host/cli/checks/RecordText.h"

#include "platform/LineReader.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CRecordCursor {
public:
    // Reads the file by path, as the plug-in does; the sink sees its stored
    // bytes and lengths its lines. False when it cannot be opened.
    bool Open(const std::wstring& path, std::size_t recordLength, Platform::IRawBytesSink& sink,
              CLengthEvidence& lengths);
    // Moves forward to the record of this index; false when the file has no
    // such record.
    bool MoveTo(long long index);
    // Reads the rest of the file, so that its every byte and line is seen.
    void ReadToEnd();
    // Whether a read error cut the host's reading short.
    bool Failed() const { return m_file && m_file->Failed(); }

    long long Line() const { return m_lineNumber; }
    // The record's bytes; empty when the cursor is at no record.
    std::string_view Bytes() const { return m_bytes; }
    const CRecordText& Text() const { return m_text; }
    // The record's type as the plug-in reads it; none when the plug-in does
    // not read the record or the cursor found none.
    std::optional<RecordType> Type() const { return m_type; }

private:
    // Reads the next piece of a line; false at the end of the input.
    bool NextPiece();

    CRecordText m_text;
    std::unique_ptr<Platform::CTextFile> m_file;
    std::unique_ptr<Platform::CLineReader> m_lines;
    CLengthEvidence* m_lengths = nullptr;
    std::size_t m_recordLength = 1;
    std::size_t m_pieceBytes = 1; // the most bytes of a piece: whole records
    std::string_view m_piece; // valid until the next piece is read
    bool m_lineEnded = true; // the last piece ended its line
    long long m_lineNumber = 0;
    long long m_index = -1;      // the current record's
    std::size_t m_recordBegin = 0; // the current record's place in its piece
    bool m_ended = true;
    std::string_view m_bytes; // the current record's, if the cursor is at one
    std::optional<RecordType> m_type; // the current record's
};
