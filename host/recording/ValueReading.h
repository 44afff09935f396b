// How the host's converters read the texts the plug-in hands them: strictly,
// ASCII digits only, without the locale. Values are metres and decimal
// degrees. A text ends at its first zero character, as the plug-in passes it.
#pragma once

#include <cstddef>
#include <optional>

// What a reader makes of a text: the value it holds, nothing when it holds
// none, and the text's length, counted in the same pass as the digits.
struct TextReading {
    std::optional<double> value;
    std::size_t length = 0;
};

// -?(D+|D+.D*|.D+): a decimal number of metres.
TextReading ReadDistance(const wchar_t* text);

// -?D+.DD.DD(D*): degrees, minutes (at most 59), whole seconds (at most 59)
// and the decimal fraction of the second.
TextReading ReadDmsAngle(const wchar_t* text);

// -?D+.D+: a decimal angle in degrees.
TextReading ReadDecimalAngle(const wchar_t* text);

// -?D+.D+ in gon, as degrees.
TextReading ReadGonAngle(const wchar_t* text);
