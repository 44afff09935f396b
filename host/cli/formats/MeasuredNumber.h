// A measured value as CSV and JSON write it: rounded to 12 significant
// digits, far finer than any instrument reads, with trailing zeros dropped,
// so that 45°16'12" is 45.27 and not the double's 45.269999999999996.
#pragma once

#include "host/recording/NumberText.h"

#include <charconv>
#include <string>

inline constexpr int kMeasuredDigits = 12;

inline void AppendMeasured(std::string& out, double value)
{
    char text[kMaxNumberChars];
    out.append(text,
               std::to_chars(text, text + sizeof text, value, std::chars_format::general, kMeasuredDigits).ptr);
}
