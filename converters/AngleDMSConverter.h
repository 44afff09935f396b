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

    // Writes a '-' that stood first, then the word without its leading '+'
    // and '-' characters, filled to 7 characters with leading zeros, with the
    // points behind the degrees and the minutes.
    static void RewriteText(std::wstring_view word, CTextWriter& out);

private:
    void Rewrite(std::wstring_view word, CTextWriter& out) const override { RewriteText(word, out); }
};
