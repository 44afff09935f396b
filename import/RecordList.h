// The records of one file, in file order, held in one block of text: every
// record costs its characters and one offset, not a string of its own.
//
// The characters are held as UTF-16 code units, two bytes each. Every
// character the line conversion yields is one such unit (the code page's
// characters all lie in the Basic Multilingual Plane, and wchar_t on Windows
// is UTF-16 anyway), so nothing is lost, while on Linux, where wchar_t takes
// four bytes, a file is held in half the memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CRecordList {
public:
    // Prepares room for about this many characters in all.
    void Reserve(std::size_t characters) { m_text.reserve(characters); }

    // Cuts a line into records of recordLength characters; the rest of the
    // line, when shorter, becomes one further record. An empty line adds none.
    void AppendLine(std::wstring_view line, std::size_t recordLength);

    std::size_t Count() const { return m_ends.size(); }

    // Puts record i into record as wide text, reusing record's capacity.
    void CopyRecord(std::size_t i, std::wstring& record) const;

private:
    std::u16string m_text;
    std::vector<std::size_t> m_ends;
};
