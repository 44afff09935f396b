// White space as the global locale's wide-character classification counts it,
// with the no-break space (U+00A0) counted in every locale, as Windows' C
// runtime counts it: code page 1251 and the other single-byte code pages
// make it of byte 0xA0, and a word must have the same ends on every platform.
#pragma once

#include <array>
#include <locale>
#include <string_view>
#include <type_traits>
#include <utility>

// The part of [first, last) without the characters at its two ends for which
// isWhite holds. Plain loops: a word's ends are mostly found at the first
// character tested.
template <class Iterator, class IsWhite>
std::pair<Iterator, Iterator> TrimmedRange(Iterator first, Iterator last, IsWhite isWhite)
{
    while (first != last && isWhite(*first))
        ++first;
    while (last != first && isWhite(*(last - 1)))
        --last;
    return {first, last};
}

class CWhiteSpace {
public:
    // Takes the global locale as it is now.
    CWhiteSpace();

    bool operator()(wchar_t c) const
    {
        // The space, which pads every word and which every locale counts as
        // white space, is answered without the table.
        if (c == L' ')
            return true;
        const auto code = static_cast<std::make_unsigned_t<wchar_t>>(c);
        return code < m_common.size() ? m_common[code] : m_classification->is(std::ctype_base::space, c);
    }

    // The text without the white space at its two ends. Inline: each word of
    // every record is trimmed, and most of its characters are spaces that the
    // first comparison answers.
    std::wstring_view Trim(std::wstring_view text) const
    {
        const auto [first, last] = TrimmedRange(text.begin(), text.end(), [this](wchar_t c) { return (*this)(c); });
        return {first, last};
    }

private:
    // The locale is kept so that its facet lives as long as this object.
    std::locale m_locale;
    const std::ctype<wchar_t>* m_classification;
    // The answers up to U+04FF, asked once: words are mostly ASCII, the
    // letters of the code pages that are not lie mostly in the Latin, Greek
    // and Cyrillic blocks, and each question to the locale is a virtual call
    // that walks its classes.
    std::array<bool, 0x500> m_common;
};
