#include "converters/AngleGonDXXConverter.h"

#include "converters/TextRewriting.h"

CAngleGonDXXConverter::CAngleGonDXXConverter(Plugin::IConverterProvider* provider, int formatCode)
    : CWrappingConverter(AskAngleConverter(provider, formatCode))
{
}

void CAngleGonDXXConverter::RewriteText(std::wstring& text)
{
    const bool negative = TakeMinus(text);
    PadWithZeros(text, 4);
    text.insert(3, 1, L'.');
    if (negative)
        text.insert(0, 1, L'-');
}
