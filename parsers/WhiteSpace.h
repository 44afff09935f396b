// White space as the global locale's wide-character classification counts it,
// with the no-break space (U+00A0) counted in every locale, as Windows' C
// runtime counts it: code page 1251 and the other single-byte code pages
// make it of byte 0xA0, and a word must have the same ends on every platform.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <locale>
#include <string_view>
#include <type_traits>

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
        return code < m_latin1.size() ? m_latin1[code] : m_classification->is(std::ctype_base::space, c);
    }

    // The text without the white space at its two ends.
    std::wstring_view Trim(std::wstring_view text) const;

    // The same for a text of exactly N characters, found without a branch
    // per character: the spaces that pad a word end at an unpredictable
    // point, where a loop that stops there mispredicts.
    template <std::size_t N>
    std::wstring_view TrimFixed(const wchar_t* text) const
    {
        static_assert(N > 0 && N <= 32);
        std::uint32_t others = 0; // the characters other than the space
        for (std::size_t i = 0; i < N; ++i)
            others |= std::uint32_t{text[i] != L' '} << i;
        if (others == 0)
            return {};
        const auto first = static_cast<std::size_t>(std::countr_zero(others));
        const auto last = static_cast<std::size_t>(std::bit_width(others)) - 1;
        // Other white space is rare; where it stands at an end, the general
        // trim goes on past it.
        if ((*this)(text[first]) || (*this)(text[last]))
            return Trim({text, N});
        return {text + first, last - first + 1};
    }

private:
    // The locale is kept so that its facet lives as long as this object.
    std::locale m_locale;
    const std::ctype<wchar_t>* m_classification;
    // The answers up to U+00FF, asked once: words are mostly ASCII, and each
    // question to the locale walks its classes.
    std::array<bool, 256> m_latin1;
};
