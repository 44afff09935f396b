// The lines that only a 4TA5 record fills, counted as a file is read. A line
// of more characters than a 3TA5 record (84) and no more than a 4TA5 one
// (108), white space at its end not counted, can only be the 4TA5's.
#pragma once

#include "host/cli/checks/RecordText.h"

#include "resources/Instruments.h"

#include <cstddef>
#include <string>
#include <string_view>

class CLengthEvidence {
public:
    explicit CLengthEvidence(const CRecordText& text) : m_text(text) {}

    // The next piece of the line of this number (1 for the first) as the
    // plug-in reads it; ended when the piece ends the line. Most lines are a
    // whole line no longer than a 3TA5 record, passed over inline.
    void OnPiece(long long number, std::string_view piece, bool ended)
    {
        if (!ended || m_length != 0 || piece.size() > DeviceType::kRecordLength3TA5)
            Measure(number, piece, ended);
    }
    bool Found() const { return m_count > 0; }
    // For the user: "line 5 has 108 characters, more than a 3TA5 record holds".
    std::string Text() const;

private:
    void Measure(long long number, std::string_view piece, bool ended);

    const CRecordText& m_text;
    std::size_t m_length = 0;  // the line's characters so far
    std::size_t m_trimmed = 0; // those up to its last that is not white space
    long long m_count = 0;
    long long m_firstLine = 0;
    std::size_t m_firstLength = 0;
};
