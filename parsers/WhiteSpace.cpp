/*
 * Fills the answers below U+0500 once from the global locale's classification, with the no-break
 * space counted as white space.
 */
#include "parsers/WhiteSpace.h"

namespace {

constexpr wchar_t kNoBreakSpace = L'\u00A0';

} // namespace

CWhiteSpace::CWhiteSpace() : m_classification(&std::use_facet<std::ctype<wchar_t>>(m_locale))
{
    for (std::size_t code = 0; code < m_common.size(); ++code) {
        const auto c = static_cast<wchar_t>(code);
        m_common[code] = c == kNoBreakSpace || m_classification->is(std::ctype_base::space, c);
    }
}
