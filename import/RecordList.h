// The records of one file, in file order, held as spans of one block of text:
// every record costs one 64-bit entry, not a string of its own.
//
// Where the ANSI code page is a single-byte one, the block holds each
// character as its byte in that code page, and a record becomes wide text
// through the code page's table when it is copied out: a character costs one
// byte. A regular file is its own block, mapped, and its records are views of
// its bytes; any other file's lines are copied into a block of the list's
// own. Cutting bytes cuts characters there, as each byte is one character.
//
// Otherwise the block holds the converted lines as UTF-16 code units, two
// bytes each. Every character the line conversion yields is one such unit
// (the code pages' characters all lie in the Basic Multilingual Plane, and
// wchar_t on Windows is UTF-16 anyway), so nothing is lost.
#pragma once

#include "platform/AnsiToWide.h"
#include "platform/FileMapping.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRecordList {
public:
    // A list of code page bytes widened through byteTable, or, without a
    // table, of converted wide text.
    explicit CRecordList(const std::optional<Platform::ByteTable>& byteTable);
    // A list of code page bytes whose lines are views of mapping.
    CRecordList(const Platform::ByteTable& byteTable, Platform::CFileMapping mapping);

    bool HoldsBytes() const { return m_byteTable.has_value(); }
    const Platform::CFileMapping& Mapping() const { return m_mapping; }

    // Prepares room for about this many characters in all, and for the
    // records they make when the lines fill their records.
    void Reserve(std::size_t characters, std::size_t recordLength);

    // Cuts a line into records of recordLength characters; the rest of the
    // line, when shorter, becomes one further record. An empty line adds none.
    // A list of bytes takes the line's bytes (a list that maps its file, a
    // view of them), one of wide text the converted line.
    void AppendLine(std::string_view bytes, std::size_t recordLength);
    void AppendLine(std::wstring_view line, std::size_t recordLength);

    std::size_t Count() const { return m_spans.size(); }

    // Puts record i into record as wide text, reusing record's capacity.
    void CopyRecord(std::size_t i, std::wstring& record) const;

    // Copies records first, first + 1, ... into records, as many as it holds
    // or the list has, under the mapping's guard; false when the mapping could
    // not be read.
    bool CopyRecords(std::size_t first, std::vector<std::wstring>& records) const;

    // Whether the file's input ended at a read error: the records hold the
    // complete lines before it.
    bool ReadFailed() const { return m_readFailed; }
    void MarkReadFailed() { m_readFailed = true; }

private:
    // A record as its offset in the block and its length, in one entry.
    static constexpr unsigned kLengthBits = 24;
    static std::uint64_t Span(std::size_t begin, std::size_t length);
    static std::size_t LengthOf(std::uint64_t span);

    // Adds the records of the line at [lineBegin, lineEnd) of the block.
    void CutLine(std::size_t lineBegin, std::size_t lineEnd, std::size_t recordLength);

    std::optional<Platform::ByteTable> m_byteTable;
    bool m_keepsAscii; // the table maps each byte below 0x80 to itself
    Platform::CFileMapping m_mapping;
    std::string m_bytes;   // the block, with a byte table, of a file not mapped
    std::u16string m_text; // the block, without
    std::vector<std::uint64_t> m_spans;
    bool m_readFailed = false;
};
