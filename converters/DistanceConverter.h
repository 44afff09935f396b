// Lengths written as whole thousandths, or with a decimal point of their own.
// The host reads the decimal text through its converter of format 0.
#pragma once

#include "sdk/Converters.h"
#include "converters/WrappingConverter.h"

class CDistanceConverter : public CWrappingConverter<Plugin::IDistanceConverter> {
public:
    static constexpr int kFormatCode = 0;

    // Asks provider for its converter of format 0; the new object's count is 0.
    explicit CDistanceConverter(Plugin::IConverterProvider* provider);

    // A text holding a '.' stays as written. Otherwise: takes off one leading
    // '-', fills to 4 characters with leading zeros, sets the point before
    // the last three characters and puts the '-' back.
    static void RewriteText(std::wstring& text);

private:
    void Rewrite(std::wstring& text) const override { RewriteText(text); }
};
