// Splits a whole file's stored bytes into lines by the text mode's rules,
// each line a view of those bytes: what CLineReader yields from the
// translated bytes, without copying them.
#pragma once

#include <string_view>

namespace Platform {

class CMappedLineReader {
public:
    explicit CMappedLineReader(std::string_view stored);

    // The next line, as CLineReader::Next gives it: without its LF and the CR
    // of a CR LF, up to its first zero byte; the input ends at a Ctrl-Z.
    bool Next(std::string_view& line);

private:
    // Moves m_clear on by a stretch checked for a Ctrl-Z; false once it ends
    // the input.
    bool ExtendClear();

    // Starts the next line at position.
    void MoveTo(const char* position);

    const char* m_position;
    const char* m_clear; // the bytes before it hold no Ctrl-Z
    // The first zero byte from m_position on among the bytes before m_clear,
    // or m_clear: each stretch is searched for zeros once, not each line.
    const char* m_zero;
    const char* m_end;   // the end of the input: the bytes' end or a Ctrl-Z
    bool m_endFound = false;
};

} // namespace Platform
