// Angles written as DDDMMSS: three digits of degrees, two of minutes, the
// rest seconds. The host reads DDD.MM.SS through its converter of format 1.
#pragma once

#include "sdk/Converters.h"
#include "converters/WrappingConverter.h"

class CAngleDMSConverter : public CWrappingConverter<Plugin::IAngleConverter> {
public:
    static constexpr int kFormatCode = 1;

    // Asks provider for its converter of format 1; the new object's count is 0.
    explicit CAngleDMSConverter(Plugin::IConverterProvider* provider);

    // Takes off every leading '+' and '-', fills to 7 characters with
    // leading zeros, sets the points behind the degrees and the minutes, and
    // puts back a '-' that stood first.
    static void RewriteText(std::wstring& text);

private:
    void Rewrite(std::wstring& text) const override { RewriteText(text); }
};
