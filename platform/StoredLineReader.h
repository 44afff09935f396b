// Splits a regular file's stored bytes into lines by the text mode's rules,
// each line as its place in the file: what CLineReader yields from the
// translated bytes, without keeping them. The bytes are read once, in file
// order, a block at a time into one buffer, up to the size the file had when
// it was opened; a file that holds fewer by then ends the input as a read
// error does.
#pragma once

#include "platform/StoredFile.h"

#include <cstdint>
#include <memory>

namespace Platform {

// A line as the offset of its first stored byte and its length in bytes.
struct StoredLine {
    std::size_t begin;
    std::size_t length;
};

class CStoredLineReader {
public:
    // The bytes are read a block of blockSize at a time: from 128 KiB on,
    // a larger block reads no faster, and 256 KiB stays in a core's cache.
    static constexpr std::size_t kBlockSize = std::size_t{256} << 10;

    explicit CStoredLineReader(const CStoredFile& file, std::size_t blockSize = kBlockSize);

    // The next line, as CLineReader::Next gives it: without its LF and the CR
    // of a CR LF, up to its first zero byte; the input ends at a Ctrl-Z. A
    // last line that a read error cut short is not given.
    bool Next(StoredLine& line);

    // Whether the input ended at a read error: the file held fewer bytes than
    // its size or could not be read.
    bool Failed() const { return m_failed; }

private:
    // Finds the stops of the next 64 bytes, reading the next block when the
    // buffer's are all taken; false at the end of the input.
    bool LoadStops();
    bool ReadBlock();
    // The last line, which the end of the input ends; false when there is
    // none.
    bool LastLine(StoredLine& line);
    // The current line up to end, or up to its first zero byte before that.
    StoredLine LineUpTo(std::size_t end) const;

    static constexpr std::size_t kNoZero = SIZE_MAX;

    const CStoredFile& m_file;
    std::size_t m_blockSize;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_bufferBegin = 0;    // the buffer's first byte, as an offset in the file
    std::size_t m_buffered = 0;       // the bytes in the buffer
    std::size_t m_line = 0;           // the current line's first byte
    std::size_t m_zero = kNoZero;     // the current line's first zero byte, if any
    std::size_t m_end;                // the end of the input: the file's size or a Ctrl-Z
    bool m_failed = false;
    // The bytes are searched 64 at a time, a stretch: the LF, zero and
    // Ctrl-Z bytes of each, its stops, are found together, and taken one by
    // one as the lines are asked for.
    std::size_t m_stretch = 0;        // the stretch's first byte in the buffer
    std::size_t m_nextStretch = 0;
    std::uint64_t m_stops = 0;        // the stretch's stops not yet taken, a bit for each byte
    char m_byteBefore = 0;            // the byte before the stretch, in the buffer or the last block
};

} // namespace Platform
