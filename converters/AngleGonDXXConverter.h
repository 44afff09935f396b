// Angles written as three whole digits followed by the digits of the
// fraction. The host reads DDD.F through its converter of the format code
// given (3 or 4); both codes get the same text.
#pragma once

#include "sdk/Converters.h"
#include "converters/WrappingConverter.h"

class CAngleGonDXXConverter : public CWrappingConverter<Plugin::IAngleConverter> {
public:
    // Asks provider for its converter of formatCode; the new object's count is 0.
    CAngleGonDXXConverter(Plugin::IConverterProvider* provider, int formatCode);

    // Writes one leading '-', then the rest filled to 4 characters with
    // leading zeros, with the point behind the third character.
    static void RewriteText(std::wstring_view word, CTextWriter& out);

private:
    void Rewrite(std::wstring_view word, CTextWriter& out) const override { RewriteText(word, out); }
};
