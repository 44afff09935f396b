#include "converters/AngleDMSConverter.h"

#include "converters/TextRewriting.h"

#include <boost/algorithm/string/trim.hpp>

CAngleDMSConverter::CAngleDMSConverter(Plugin::IConverterProvider* provider)
    : CWrappingConverter(AskAngleConverter(provider, kFormatCode))
{
}

void CAngleDMSConverter::RewriteText(std::wstring_view word, CTextWriter& out)
{
    if (word.starts_with(L'-'))
        out.Put(L'-');
    // A plain test: is_any_of looks each character up in a sorted copy of its set.
    const auto isSign = [](wchar_t c) { return c == L'+' || c == L'-'; };
    const std::wstring_view digits = boost::algorithm::trim_left_copy_if(word, isSign);
    PutFilled<7>(out, digits, {3, 5});
}
