// The records of a file as the plug-in cuts them, followed by the host on its
// own: lines read as Windows' text mode reads them (CR LF as LF, a Ctrl-Z
// ends the input, a line ends for the plug-in at its first zero byte), each
// cut into records of the instrument's length. Gives each record's bytes and
// the line an editor shows it on, holding one line at a time.
#pragma once

#include "host/cli/checks/BlockLines.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

class CRecordCursor {
public:
    void Open(const std::filesystem::path& path, std::size_t recordLength);
    // Moves forward to the record of this index; false when the file has no
    // such record.
    bool MoveTo(long long index);
    long long Line() const { return m_lineNumber; }
    std::string_view Bytes() const;
    // The first character of the record's type word ('0' a job record, '1' a
    // station, '2' an observation); none when the cursor found no record.
    char TypeCharacter() const;

private:
    bool NextLine();

    CBlockLines m_lines;
    std::size_t m_recordLength = 1;
    std::string_view m_line;
    long long m_lineNumber = 0;
    long long m_index = -1;      // the current record's
    std::size_t m_lineRecord = 0; // the current record's place in its line
    std::size_t m_lineRecords = 0;
    bool m_ended = true;
    bool m_atRecord = false;
};
