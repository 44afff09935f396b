// The records of one file, in file order, held as spans of one block of text:
// every record costs one 64-bit entry, not a string of its own.
//
// Where the ANSI code page is a single-byte one, the block holds each
// character as its byte in that code page, and records are copied out as
// those bytes, for the parser to widen through the code page's table only
// what it keeps: a character costs one byte. A regular file is its own
// block: its records are spans of its stored bytes, read again from the file
// a batch at a time; any other file's lines are copied into a block of the
// list's own. Cutting bytes cuts characters there, as each byte is one
// character.
//
// Otherwise the block holds the converted lines as UTF-16 code units, two
// bytes each. Every character the line conversion yields is one such unit
// (the code pages' characters all lie in the Basic Multilingual Plane, and
// wchar_t on Windows is UTF-16 anyway), so nothing is lost.
#pragma once

#include "platform/AnsiToWide.h"
#include "platform/StoredFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Consecutive records copied out of a record list, in room that the import
// keeps from batch to batch. A batch of a list of bytes holds the bytes from
// its first record's start to its last one's end, copied at once, and each
// record is a view of them; one of a list of wide text holds each record as
// a string.
class CRecordBatch {
public:
    // A batch of at most capacity records.
    explicit CRecordBatch(std::size_t capacity) : m_capacity(capacity) {}

    std::size_t Capacity() const { return m_capacity; }
    std::size_t Count() const { return m_count; }
    // Record k of a batch of bytes.
    std::string_view Bytes(std::size_t k) const { return m_byteRecords[k]; }
    // Record k of a batch of wide text.
    const std::wstring& Text(std::size_t k) const { return m_textRecords[k]; }

private:
    friend class CRecordList;

    std::size_t m_capacity;
    std::size_t m_count = 0;
    std::string m_bytes;
    std::vector<std::string_view> m_byteRecords;
    std::vector<std::wstring> m_textRecords;
};

class CRecordList {
public:
    // A list of code page bytes, each the character byteTable gives it, or,
    // without a table, of converted wide text.
    explicit CRecordList(const std::optional<Platform::ByteTable>& byteTable);
    // A list of code page bytes whose lines lie in file.
    CRecordList(const Platform::ByteTable& byteTable, Platform::CStoredFile file);

    bool HoldsBytes() const { return m_byteTable.has_value(); }
    // The table of a list of bytes, which gives each byte its character.
    const Platform::ByteTable& ByteTable() const { return *m_byteTable; }
    // The file whose stored bytes the records are, where they are.
    const Platform::CStoredFile& StoredFile() const { return m_stored; }

    // Prepares room for about this many characters in all, and for the
    // records they make when the lines fill their records.
    void Reserve(std::size_t characters, std::size_t recordLength);

    // Cuts a line into records of recordLength characters; the rest of the
    // line, when shorter, becomes one further record. An empty line adds none.
    // A list of bytes takes the line's bytes, one of wide text the converted
    // line, one of a stored file the line's place in it.
    void AppendLine(std::string_view bytes, std::size_t recordLength);
    void AppendLine(std::wstring_view line, std::size_t recordLength);
    void AppendStoredLine(std::size_t begin, std::size_t length, std::size_t recordLength)
    {
        CutLine(begin, begin + length, recordLength);
    }

    std::size_t Count() const { return m_spans.size(); }

    // Copies records first, first + 1, ... into batch, as many as it holds or
    // the list has; false when the file could not be read: a stored file no
    // longer holds the batch's bytes.
    bool CopyRecords(std::size_t first, CRecordBatch& batch) const;

    // Whether the file's input ended at a read error: the records hold the
    // complete lines before it.
    bool ReadFailed() const { return m_readFailed; }
    void MarkReadFailed() { m_readFailed = true; }

private:
    // A record as its offset in the block and its length, in one entry.
    static constexpr unsigned kLengthBits = 24;
    static std::uint64_t Span(std::size_t begin, std::size_t length);
    static std::size_t BeginOf(std::uint64_t span);
    static std::size_t LengthOf(std::uint64_t span);

    // Adds the records of the line at [lineBegin, lineEnd) of the block.
    void CutLine(std::size_t lineBegin, std::size_t lineEnd, std::size_t recordLength);

    bool CopyBytes(std::size_t first, CRecordBatch& batch) const;
    void CopyText(std::size_t first, CRecordBatch& batch) const;

    std::optional<Platform::ByteTable> m_byteTable;
    Platform::CStoredFile m_stored;
    std::string m_bytes;   // the block, with a byte table, of a file not stored
    std::u16string m_text; // the block, without
    std::vector<std::uint64_t> m_spans;
    bool m_readFailed = false;
};
