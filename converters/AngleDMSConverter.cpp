#include "AngleDMSConverter.h"

#include "TextRewriting.h"

CAngleDMSConverter::CAngleDMSConverter(Plugin::IConverterProvider* provider)
    : CWrappingConverter(provider ? provider->GetAngleConverter(kFormatCode) : nullptr)
{
}

void CAngleDMSConverter::RewriteText(std::wstring& text)
{
    const bool negative = !text.empty() && text.front() == L'-';
    text.erase(0, text.find_first_not_of(L"+-"));
    PadWithZeros(text, 7);
    text.insert(3, 1, L'.');
    text.insert(6, 1, L'.');
    if (negative)
        text.insert(0, 1, L'-');
}
