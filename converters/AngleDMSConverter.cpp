#include "converters/AngleDMSConverter.h"

#include "converters/TextRewriting.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>

CAngleDMSConverter::CAngleDMSConverter(Plugin::IConverterProvider* provider)
    : CWrappingConverter(AskAngleConverter(provider, kFormatCode))
{
}

void CAngleDMSConverter::RewriteText(std::wstring_view word, CTextWriter& out)
{
    if (word.starts_with(L'-'))
        out.Put(L'-');
    // The sign set is built once: building it sorts its characters.
    static const auto isSign = boost::algorithm::is_any_of(L"+-");
    const std::wstring_view digits = boost::algorithm::trim_left_copy_if(word, isSign);
    PutFilled<7>(out, digits, {3, 5});
}
