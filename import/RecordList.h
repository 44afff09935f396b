// The records of one file, in file order, held in one block of text: every
// record costs its characters and one offset, not a string of its own.
//
// Where the ANSI code page is a single-byte one, the block holds each
// character as its byte in that code page, and a record becomes wide text
// through the code page's table when it is copied out: a character costs one
// byte, and a file is held in the memory of its own size. Cutting bytes cuts
// characters there, as each byte is one character.
//
// Otherwise the block holds the converted lines as UTF-16 code units, two
// bytes each. Every character the line conversion yields is one such unit
// (the code pages' characters all lie in the Basic Multilingual Plane, and
// wchar_t on Windows is UTF-16 anyway), so nothing is lost.
#pragma once

#include "platform/AnsiToWide.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRecordList {
public:
    // A list of code page bytes widened through byteTable, or, without a
    // table, of converted wide text.
    explicit CRecordList(const std::optional<Platform::ByteTable>& byteTable);

    bool HoldsBytes() const { return m_byteTable.has_value(); }

    // Prepares room for about this many characters in all, and for the
    // records they make when the lines fill their records.
    void Reserve(std::size_t characters, std::size_t recordLength);

    // Cuts a line into records of recordLength characters; the rest of the
    // line, when shorter, becomes one further record. An empty line adds none.
    // A list of bytes takes the line's bytes, one of wide text the converted
    // line.
    void AppendLine(std::string_view bytes, std::size_t recordLength);
    void AppendLine(std::wstring_view line, std::size_t recordLength);

    std::size_t Count() const { return m_ends.size(); }

    // Puts record i into record as wide text, reusing record's capacity.
    void CopyRecord(std::size_t i, std::wstring& record) const;

private:
    // Ends the records of the line that ends the block at offset lineBegin.
    void CutLine(std::size_t lineBegin, std::size_t recordLength);
    std::size_t BlockSize() const { return HoldsBytes() ? m_bytes.size() : m_text.size(); }

    std::optional<Platform::ByteTable> m_byteTable;
    bool m_keepsAscii; // the table maps each byte below 0x80 to itself
    std::string m_bytes; // the block, with a byte table
    std::u16string m_text; // the block, without
    std::vector<std::size_t> m_ends;
};
