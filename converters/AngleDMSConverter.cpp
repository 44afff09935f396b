#include "converters/AngleDMSConverter.h"

#include "converters/TextRewriting.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>

CAngleDMSConverter::CAngleDMSConverter(Plugin::IConverterProvider* provider)
    : CWrappingConverter(AskAngleConverter(provider, kFormatCode))
{
}

void CAngleDMSConverter::RewriteText(std::wstring& text)
{
    const bool negative = !text.empty() && text.front() == L'-';
    // The sign set is built once: building it sorts its characters.
    static const auto isSign = boost::algorithm::is_any_of(L"+-");
    boost::algorithm::trim_left_if(text, isSign);
    PadWithZeros(text, 7);
    text.insert(3, 1, L'.');
    text.insert(6, 1, L'.');
    if (negative)
        text.insert(0, 1, L'-');
}
