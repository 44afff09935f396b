// The records of one file, in file order, held in one block of text: every
// record costs its characters and one offset, not a string of its own.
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

    std::wstring_view operator[](std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : m_ends[i - 1];
        return std::wstring_view(m_text).substr(begin, m_ends[i] - begin);
    }

private:
    std::wstring m_text;
    std::vector<std::size_t> m_ends;
};
