// One answer typed at a prompt, read with a cap on its length, and the
// keys a terminal sends as escape sequences (the arrows and the like) taken
// out of it.
#pragma once

#include <istream>
#include <string>
#include <string_view>

// Longer than any name of a choice: input past it is not an answer.
inline constexpr std::size_t kMaxAnswerBytes = 256;

struct AnswerLine {
    enum Status { Read, Ended, TooLong };
    Status status;
    // The line without its LF or CR LF.
    std::string text;
};

// The next line of the input: Ended at the end of the input with nothing
// read, TooLong once more than kMaxAnswerBytes came without an end of line
// (no more than that is read).
AnswerLine ReadAnswerLine(std::istream& in);

// The text without the escape sequences of special keys: ESC [ parameters
// and a final character, ESC O and a character, ESC and one character.
std::string WithoutEscapeSequences(std::string_view text);
