// The two forms in which a record reaches the word cutting of CParserBase:
// wide text, and the bytes of a single-byte code page with the table that
// gives each byte its character. Each tells where the word of a field (the
// DeviceType::kWordLength characters at field) lies once trimmed of white
// space, as places in the field, and writes at least the word's characters
// into the same places of a slot. Inline: every field of every record passes
// through here.
#pragma once

#include "parsers/WhiteSpace.h"
#include "platform/AnsiToWide.h"
#include "resources/Instruments.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace RecordCharacters {

using DeviceType::kWordLength;

// The word's first place and the one after its last, the search for its
// start beginning at first.
template <class Character, class IsWhite>
std::pair<std::size_t, std::size_t> TrimmedPlaces(const Character* field, std::size_t first, IsWhite isWhite)
{
    const auto [begin, end] = TrimmedRange(field + first, field + kWordLength, isWhite);
    return {static_cast<std::size_t>(begin - field), static_cast<std::size_t>(end - field)};
}

// The number of spaces that open the field, tested 8 bytes at a time: the
// field as two words, the second zero-padded, each loaded on its own (a word
// put together in memory from stores of other sizes waits for them). A
// word's first byte is its lowest one: the platforms are little-endian.
inline std::size_t LeadingSpaces(const char* field)
{
    static_assert(kWordLength == 12 && std::endian::native == std::endian::little);
    constexpr std::uint64_t kSpaces = 0x2020202020202020;
    std::uint64_t head = 0;
    std::uint32_t tail = 0;
    std::memcpy(&head, field, sizeof head);
    std::memcpy(&tail, field + sizeof head, sizeof tail);
    if (head != kSpaces)
        return static_cast<std::size_t>(std::countr_zero(head ^ kSpaces)) / 8;
    return std::min(kWordLength, sizeof head + static_cast<std::size_t>(std::countr_zero(tail ^ kSpaces)) / 8);
}

} // namespace RecordCharacters

class CWideCharacters {
public:
    using Character = wchar_t;

    explicit CWideCharacters(const CWhiteSpace& whiteSpace) : m_whiteSpace(whiteSpace) {}

    std::pair<std::size_t, std::size_t> Trim(const wchar_t* field) const
    {
        return RecordCharacters::TrimmedPlaces(field, 0, std::cref(m_whiteSpace));
    }

    // The whole field is copied, at a fixed length the compiler copies in a
    // few moves.
    void Widen(const wchar_t* field, std::size_t, std::size_t, wchar_t* slot) const
    {
        std::memcpy(slot, field, RecordCharacters::kWordLength * sizeof(wchar_t));
    }

private:
    const CWhiteSpace& m_whiteSpace;
};

// White space is answered for each byte from a table of its own, made once
// from the character the code page gives the byte, so that a word is trimmed
// before any byte is widened: most characters of a field are the blanks that
// pad it.
class CByteCharacters {
public:
    using Character = char;

    CByteCharacters(const CWhiteSpace& whiteSpace, const Platform::ByteTable& table);

    // Whether this object was made for table.
    bool Reads(const Platform::ByteTable& table) const { return &table == &m_table; }

    // The blanks that open a field are skipped 8 at a time where the code
    // page makes byte 0x20 white space, as every ANSI one does; the table
    // answers from the first other byte on.
    std::pair<std::size_t, std::size_t> Trim(const char* field) const
    {
        const std::size_t first = IsWhite(' ') ? RecordCharacters::LeadingSpaces(field) : 0;
        return RecordCharacters::TrimmedPlaces(field, first, [this](char byte) { return IsWhite(byte); });
    }

    // Only the word's bytes are widened.
    void Widen(const char* field, std::size_t first, std::size_t last, wchar_t* slot) const
    {
        for (std::size_t k = first; k < last; ++k)
            slot[k] = m_table[static_cast<unsigned char>(field[k])];
    }

private:
    bool IsWhite(char byte) const { return m_white[static_cast<unsigned char>(byte)]; }

    const Platform::ByteTable& m_table;
    std::array<bool, 256> m_white;
};
