#include "WhiteSpace.h"

#include <algorithm>
#include <iterator>

CWhiteSpace::CWhiteSpace() : m_classification(&std::use_facet<std::ctype<wchar_t>>(m_locale))
{
    for (std::size_t code = 0; code < m_ascii.size(); ++code)
        m_ascii[code] = m_classification->is(std::ctype_base::space, static_cast<wchar_t>(code));
}

std::wstring_view CWhiteSpace::Trim(std::wstring_view text) const
{
    const auto isSpace = [this](wchar_t c) { return (*this)(c); };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isSpace).base();
    return std::wstring_view(first, last);
}
