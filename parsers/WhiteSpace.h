// White space as the global locale's wide-character classification counts it.
#pragma once

#include <array>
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
        return code < m_ascii.size() ? m_ascii[code] : m_classification->is(std::ctype_base::space, c);
    }

    // The text without the white space at its two ends.
    std::wstring_view Trim(std::wstring_view text) const;

private:
    // The locale is kept so that its facet lives as long as this object.
    std::locale m_locale;
    const std::ctype<wchar_t>* m_classification;
    // The locale's answers for the ASCII range, asked once: words are mostly
    // ASCII, and each question to the locale walks its classes.
    std::array<bool, 128> m_ascii;
};
