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

    // Takes off one leading '-', fills to 4 characters with leading zeros,
    // sets the point behind the third character and puts the '-' back.
    static void RewriteText(std::wstring& text);

private:
    void Rewrite(std::wstring& text) const override { RewriteText(text); }
};
