// Splits a whole file's stored bytes into lines by the text mode's rules,
// each line a view of those bytes: what CLineReader yields from the
// translated bytes, without copying them. The bytes are read once, in file
// order: under CFileMapping::Guard, a page that cannot be read ends the
// reading after the lines that ended before it.
#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

class CMappedLineReader {
public:
    explicit CMappedLineReader(std::string_view stored);

    // The next line, as CLineReader::Next gives it: without its LF and the CR
    // of a CR LF, up to its first zero byte; the input ends at a Ctrl-Z.
    bool Next(std::string_view& line);

private:
    // Finds the stops of the next block; false at the end of the input.
    bool LoadBlock();
    // The last line, which the end of the input ends; false when there is
    // none.
    bool LastLine(std::string_view& line);
    // The current line up to end, or up to its first zero byte before that.
    std::string_view LineUpTo(const char* end) const;

    // The bytes are read in one pass, a block at a time: each block's LF,
    // zero and Ctrl-Z bytes, its stops, are found together, and taken one by
    // one as the lines are asked for.
    const char* m_line;            // the current line's first byte
    const char* m_zero = nullptr;  // the current line's first zero byte, if any
    const char* m_block;           // the block m_stops belongs to
    const char* m_nextBlock;
    const char* m_end;             // the end of the input: the bytes' end or a Ctrl-Z
    std::uint64_t m_stops = 0;     // the block's stops not yet taken, a bit for each byte
};

} // namespace Platform
