/*
 * Rewrites angle words into DDD.F text for the host's angle converter of the format code given.
 */
#include "converters/AngleGonDXXConverter.h"

#include "converters/TextRewriting.h"

CAngleGonDXXConverter::CAngleGonDXXConverter(Plugin::IConverterProvider* provider, int formatCode)
    : CWrappingConverter(AskAngleConverter(provider, formatCode))
{
}

void CAngleGonDXXConverter::RewriteText(std::wstring_view word, CTextWriter& out)
{
    MoveMinus(word, out);
    // "-12" becomes "-001.2"; "12345" becomes "123.45".
    PutFilled<4>(out, word, {3});
}
