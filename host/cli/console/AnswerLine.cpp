/*
 * Reads one answer line from a stream with a byte cap, and strips terminal key escape sequences
 * from text. ReadAnswerLine never reads past the cap, so an over-long line is left mostly unread.
 * WithoutEscapeSequences copies each run up to an ESC, then skips the sequence whose length
 * SequenceLength measures.
 */
#include "host/cli/console/AnswerLine.h"

namespace {

constexpr char kEscape = '\x1b';

bool IsFinalByte(char c)
{
    return c >= 0x40 && c <= 0x7E;
}

// The length of the escape sequence at the start of the text.
std::size_t SequenceLength(std::string_view text)
{
    if (text.size() < 2)
        return text.size();
    if (text[1] == '[') {
        std::size_t length = 2;
        while (length < text.size() && !IsFinalByte(text[length]))
            ++length;
        // For "ESC [ 1 ; 5 A" the loop stops at 'A', index 6, and 7 bytes are skipped; without a
        // final byte the rest of the text goes.
        return std::min(length + 1, text.size());
    }
    return std::min<std::size_t>(text[1] == 'O' ? 3 : 2, text.size());
}

} // namespace

AnswerLine ReadAnswerLine(std::istream& in)
{
    AnswerLine line{AnswerLine::Read, {}};
    for (char c; in.get(c) && c != '\n';) {
        // Checked before appending, so byte 257 yields TooLong.
        if (line.text.size() == kMaxAnswerBytes)
            return {AnswerLine::TooLong, {}};
        line.text += c;
    }
    // A last line with no LF still counts as Read.
    if (!in && line.text.empty())
        line.status = AnswerLine::Ended;
    if (!line.text.empty() && line.text.back() == '\r')
        line.text.pop_back();
    return line;
}

std::string WithoutEscapeSequences(std::string_view text)
{
    std::string kept;
    while (!text.empty()) {
        // With no ESC left, find gives npos and min makes it the size, so the rest is kept.
        const std::size_t escape = std::min(text.find(kEscape), text.size());
        kept.append(text.substr(0, escape));
        text.remove_prefix(escape);
        text.remove_prefix(SequenceLength(text));
    }
    return kept;
}
