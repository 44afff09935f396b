#include "converters/DistanceConverter.h"

#include "converters/TextRewriting.h"

CDistanceConverter::CDistanceConverter(Plugin::IConverterProvider* provider)
    : CWrappingConverter(provider ? provider->GetDistanceConverter(kFormatCode) : nullptr)
{
}

void CDistanceConverter::RewriteText(std::wstring& text)
{
    if (text.find(L'.') != std::wstring::npos)
        return;
    const bool negative = TakeMinus(text);
    PadWithZeros(text, 4);
    text.insert(text.size() - 3, 1, L'.');
    if (negative)
        text.insert(0, 1, L'-');
}
