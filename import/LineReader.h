// Splits the translated bytes of a text file into lines.
#pragma once

#include "platform/TextFile.h"

#include <memory>
#include <string>

class CLineReader {
public:
    explicit CLineReader(Platform::CTextFile& file);

    // The next line without its LF; a last line without LF counts too. False
    // at the end of the input (or after a read error, which ends it alike).
    bool Next(std::string& line);

private:
    bool Refill();

    Platform::CTextFile& m_file;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
};
