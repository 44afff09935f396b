// The two forms in which a record reaches the word cutting of CParserBase:
// wide text, and the bytes of a single-byte code page with the table that
// gives each byte its character. Each writes the characters of a field (the
// DeviceType::kWordLength characters at field) into the same places of a
// slot, and tells where the field's word lies once trimmed of white space.
// Inline: every field of every record passes through here.
#pragma once

#include "parsers/WhiteSpace.h"
#include "platform/AnsiToWide.h"
#include "resources/Instruments.h"

#include <emmintrin.h>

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

// The word's first place and the one after its last, trimmed of the
// characters of chars[first, last) for which isWhite holds.
template <class Character, class IsWhite>
std::pair<std::size_t, std::size_t> TrimmedPlaces(const Character* chars, std::size_t first, std::size_t last,
                                                  IsWhite isWhite)
{
    const auto [begin, end] = TrimmedRange(chars + first, chars + last, isWhite);
    return {static_cast<std::size_t>(begin - chars), static_cast<std::size_t>(end - chars)};
}

} // namespace RecordCharacters

class CWideCharacters {
public:
    using Character = wchar_t;

    explicit CWideCharacters(const CWhiteSpace& whiteSpace) : m_whiteSpace(whiteSpace) {}

    // The whole field is copied, at a fixed length the compiler copies in a
    // few moves.
    std::pair<std::size_t, std::size_t> Cut(const wchar_t* field, wchar_t* slot) const
    {
        std::memcpy(slot, field, RecordCharacters::kWordLength * sizeof(wchar_t));
        return RecordCharacters::TrimmedPlaces(field, 0, RecordCharacters::kWordLength, std::cref(m_whiteSpace));
    }

private:
    const CWhiteSpace& m_whiteSpace;
};

// A field is read into one SSE2 register, which every x86-64 processor has:
// its bytes are widened as they stand by unpacking, and only the bytes
// the table gives another character are looked up. Where the table keeps
// every ASCII byte, as every ANSI code page does, those are the bytes from
// 0x80 on, and the blanks that pad a field are found at once as the bytes
// 0x20; the bytes at the ends of what is left are then asked about one by
// one, in a white-space table of their own, and are mostly no white space.
class CByteCharacters {
public:
    using Character = char;

    CByteCharacters(const CWhiteSpace& whiteSpace, const Platform::ByteTable& table);

    // Whether this object was made for table.
    bool Reads(const Platform::ByteTable& table) const { return &table == &m_table; }

    std::pair<std::size_t, std::size_t> Cut(const char* field, wchar_t* slot) const
    {
        const __m128i bytes = Load(field);
        WidenAsTheyStand(bytes, slot);
        const std::uint32_t highBytes = static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
        for (std::uint32_t lookUp = m_keepsAscii ? highBytes : kAllBytes; lookUp != 0; lookUp &= lookUp - 1) {
            const auto k = static_cast<std::size_t>(std::countr_zero(lookUp));
            slot[k] = m_table[static_cast<unsigned char>(field[k])];
        }
        const std::uint32_t spaces =
            m_keepsAscii ? static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))))
                         : 0;
        const auto first = static_cast<std::size_t>(std::countr_one(spaces));
        const std::size_t trailing = std::countl_one(spaces << (32 - RecordCharacters::kWordLength));
        const std::size_t last = std::max(first, RecordCharacters::kWordLength - trailing);
        return RecordCharacters::TrimmedPlaces(field, first, last, [this](char byte) { return IsWhite(byte); });
    }

private:
    static_assert(RecordCharacters::kWordLength == 12);
    static constexpr std::uint32_t kAllBytes = (1u << RecordCharacters::kWordLength) - 1;

    // The field's 12 bytes, loaded as 8 and 4 so that no byte after it is
    // read, and 4 zero bytes.
    static __m128i Load(const char* field)
    {
        std::int32_t tail = 0;
        std::memcpy(&tail, field + 8, sizeof tail);
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(field)),
                                  _mm_cvtsi32_si128(tail));
    }

    // Writes the field's 12 bytes to slot, each as the character of its value.
    static void WidenAsTheyStand(__m128i bytes, wchar_t* slot)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = _mm_unpacklo_epi8(bytes, zero);
        const __m128i high = _mm_unpackhi_epi8(bytes, zero);
        auto* out = reinterpret_cast<__m128i*>(slot);
        static_assert(sizeof(wchar_t) == 2 || sizeof(wchar_t) == 4);
        if constexpr (sizeof(wchar_t) == 2) {
            _mm_storeu_si128(out, low);
            _mm_storel_epi64(out + 1, high);
        } else {
            _mm_storeu_si128(out, _mm_unpacklo_epi16(low, zero));
            _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(low, zero));
            _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(high, zero));
        }
    }

    bool IsWhite(char byte) const { return m_white[static_cast<unsigned char>(byte)]; }

    const Platform::ByteTable& m_table;
    std::array<bool, 256> m_white;
    // True when the table gives every byte below 0x80 the character of its
    // value.
    bool m_keepsAscii;
};
