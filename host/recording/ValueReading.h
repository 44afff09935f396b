// How the host's converters read the texts the plug-in hands them: strictly,
// ASCII digits only, without the locale. Values are metres and decimal
// degrees.
#pragma once

#include <optional>
#include <string_view>

// -?(D+|D+.D*|.D+): a decimal number of metres.
std::optional<double> ReadDistance(std::wstring_view text);

// -?D+.DD.DD(D*): degrees, minutes (at most 59), whole seconds (at most 59)
// and the decimal fraction of the second.
std::optional<double> ReadDmsAngle(std::wstring_view text);

// -?D+.D+: a decimal angle in degrees.
std::optional<double> ReadDecimalAngle(std::wstring_view text);

// -?D+.D+ in gon, as degrees.
std::optional<double> ReadGonAngle(std::wstring_view text);
