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

    // A word holding a '.' is written as it stands. Otherwise: one leading
    // '-', then the rest filled to 4 characters with leading zeros, with the
    // point before the last three characters.
    static void RewriteText(std::wstring_view word, CTextWriter& out);

private:
    void Rewrite(std::wstring_view word, CTextWriter& out) const override { RewriteText(word, out); }
};
