#include "parsers/WhiteSpace.h"

#include <boost/algorithm/string/trim.hpp>

CWhiteSpace::CWhiteSpace() : m_classification(&std::use_facet<std::ctype<wchar_t>>(m_locale))
{
    for (std::size_t code = 0; code < m_ascii.size(); ++code)
        m_ascii[code] = m_classification->is(std::ctype_base::space, static_cast<wchar_t>(code));
}

std::wstring_view CWhiteSpace::Trim(std::wstring_view text) const
{
    return boost::algorithm::trim_copy_if(text, [this](wchar_t c) { return (*this)(c); });
}
