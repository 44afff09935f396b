// Splits the translated bytes of a text file into lines: the one reader of a
// data file's lines, for the plug-in's import and for every check its host
// makes, so that both see the same lines.
#pragma once

#include "platform/TextFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class CLineReader {
public:
    explicit CLineReader(CTextFile& file);

    // The next line without its LF, up to its first zero byte, which ends a
    // line for every reader of it; a last line without LF counts too, but not
    // one that a read error cut short. False at the end of the input. The
    // bytes after a zero are never kept: the zeros of a sparse file are one
    // line that never reaches memory. The view is valid until the next call.
    bool Next(std::string_view& line);
    bool Next(std::string& line);

    // The same line by line in pieces of at most most bytes, for a reader
    // that must not hold a line of any length: ended tells whether the piece
    // ends its line. A line that ends where a piece ends is ended by an empty
    // piece.
    bool NextPiece(std::string_view& piece, std::size_t most, bool& ended);

private:
    bool Refill();
    // The first zero byte of the block from position on, or the block's end.
    std::size_t ZeroFrom(std::size_t position) const;
    // Marks the block's LFs in m_lineFeeds.
    void FindLineFeeds();
    // The first LF of the block from position, which is within it, on, or
    // the block's end.
    std::size_t LineFeedFrom(std::size_t position) const;

    CTextFile& m_file;
    std::unique_ptr<char[]> m_buffer;
    // A bit for each LF of the block, each 64 bytes' in a word: the block is
    // searched for them in one tight pass when it is read, not line by line
    // between the calls of an import.
    std::unique_ptr<std::uint64_t[]> m_lineFeeds;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    // The first zero byte from m_position on, or the block's end: each block
    // is searched for zeros once, not each line.
    std::size_t m_zero = 0;
    std::string m_joined;       // a piece that spans blocks
    bool m_inLine = false;      // a piece of the current line was read
    bool m_lineHasZero = false; // the line read so far holds a zero byte
};

} // namespace Platform
