#include "converters/DistanceConverter.h"

#include "converters/TextRewriting.h"

CDistanceConverter::CDistanceConverter(Plugin::IConverterProvider* provider)
    : CWrappingConverter(provider ? provider->GetDistanceConverter(kFormatCode) : nullptr)
{
}

void CDistanceConverter::RewriteText(std::wstring_view word, CTextWriter& out)
{
    if (word.find(L'.') != std::wstring_view::npos) {
        out.Put(word);
        return;
    }
    MoveMinus(word, out);
    PutFilled<4>(out, word, {FilledLength(word, 4) - 3});
}
