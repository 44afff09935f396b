// Splits the translated bytes of a text file into lines.
#pragma once

#include "platform/TextFile.h"

#include <memory>
#include <string>

class CLineReader {
public:
    explicit CLineReader(Platform::CTextFile& file);

    // The next line without its LF; a last line without LF counts too, but
    // not one that a read error cut short. False at the end of the input.
    // Every reader of lines ends them at their first zero byte, so of a line
    // longer than a block only the bytes up to its first zero are kept: the
    // zeros of a sparse file are one line that never reaches memory.
    bool Next(std::string& line);

private:
    bool Refill();
    // Appends a part of the line that does not end it.
    void AppendPart(std::string& line, const char* begin, std::size_t size);

    Platform::CTextFile& m_file;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    bool m_lineHasZero = false; // the line read so far holds a zero byte
};
