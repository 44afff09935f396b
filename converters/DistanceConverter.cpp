#include "converters/DistanceConverter.h"

#include "converters/TextRewriting.h"

#include <algorithm>

CDistanceConverter::CDistanceConverter(Plugin::IConverterProvider* provider)
    : CWrappingConverter(provider ? provider->GetDistanceConverter(kFormatCode) : nullptr)
{
}

void CDistanceConverter::RewriteText(std::wstring_view word, CTextWriter& out)
{
    // A plain loop: a word is too short to pay for a call of wmemchr.
    if (std::ranges::find(word, L'.') != word.end()) {
        out.Put(word);
        return;
    }
    MoveMinus(word, out);
    PutFilled<4>(out, word, {FilledLength(word, 4) - 3});
}
