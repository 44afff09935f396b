// Which instrument wrote a file, judged from the file as the plug-in reads it.
//
// A line of more characters than a 3TA5 record (84) and no more than a 4TA5
// one (108), white space at its end not counted, can only be the 4TA5's.
// Without such a line, the plug-in itself judges a sample of the file's first
// lines: it imports them as each instrument, and the values that convert and
// lie in range are counted against those that do not. One reading with no
// doubtful value against one with at least 3 is clear evidence; anything less
// is not, and the rest of the file is then searched for a 4TA5 line.
#pragma once

#include "host/cli/LoadedPlugin.h"
#include "host/cli/checks/RecordCursor.h"

#include <optional>
#include <string>

// The lines that only a 4TA5 record fills, counted as a file is read.
class CLengthEvidence final : public ILineWatcher {
public:
    explicit CLengthEvidence(const CRecordText& text) : m_text(text) {}

    void OnPiece(long long number, std::string_view piece, bool ended) override;
    bool Found() const { return m_count > 0; }
    // For the user: "line 5 has 108 characters, more than a 3TA5 record holds".
    std::string Text() const;

private:
    const CRecordText& m_text;
    std::size_t m_length = 0;  // the line's characters so far
    std::size_t m_trimmed = 0; // those up to its last that is not white space
    long long m_count = 0;
    long long m_firstLine = 0;
    std::size_t m_firstLength = 0;
};

struct DeviceGuess {
    std::optional<int> device;   // the evidence is clear
    std::optional<int> likelier; // not clear, but this reading has fewer doubtful values
    std::string evidence;        // what the guess rests on, for the user; empty for an empty file
};

// path as the plug-in opens it.
DeviceGuess GuessDevice(CLoadedPlugin& plugin, const std::wstring& path);

