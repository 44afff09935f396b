#include "host/recording/ValueReading.h"

#include "host/recording/HostCall.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The digit's value; above 9 for any other character.
std::uint32_t DigitValue(wchar_t c)
{
    return static_cast<std::uint32_t>(c) - static_cast<std::uint32_t>(L'0');
}

// Reads the run of digits from text on, appending them to the integer value
// (exact while it has at most 19 digits); returns where they end. The zero
// that ends the text is no digit, so the run needs no other bound.
const wchar_t* ReadDigits(const wchar_t* text, std::uint64_t& value)
{
    std::uint64_t read = value;
    for (std::uint32_t digit = 0; (digit = DigitValue(*text)) <= 9; ++text)
        read = read * 10 + digit;
    value = read;
    return text;
}

bool TakeSign(const wchar_t*& text)
{
    if (*text != L'-')
        return false;
    ++text;
    return true;
}

std::wstring_view Between(const wchar_t* first, const wchar_t* last)
{
    return {first, static_cast<std::size_t>(last - first)};
}

// A text read to its end.
TextReading Read(const wchar_t* text, const wchar_t* end, std::optional<double> value)
{
    return {value, static_cast<std::size_t>(end - text)};
}

// A text that holds no number, its length counted on from where the reading
// stopped.
TextReading Refused(const wchar_t* text, const wchar_t* stop)
{
    return {std::nullopt, static_cast<std::size_t>(stop - text) + TextView(stop).size()};
}

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr std::size_t kDigitsAnIntegerHolds = 19;

// A checked number whole.fraction, and the integer all its digits make.
struct Decimal {
    std::wstring_view whole;
    std::wstring_view fraction;
    std::uint64_t digits = 0;
};

// The number when it can be computed exactly: its digits as an integer a
// double holds exactly, divided by an exact power of ten. One correctly
// rounded division gives the nearest double, the value from_chars gives for
// the same text, without building that text: from_chars for every number
// would make the summary a sixth slower.
std::optional<double> ExactValue(const Decimal& number)
{
    if (number.whole.size() + number.fraction.size() > kDigitsAnIntegerHolds
        || number.fraction.size() >= kExactPowersOfTen.size() || number.digits > kLargestExactInteger)
        return std::nullopt;
    return static_cast<double>(number.digits) / kExactPowersOfTen[number.fraction.size()];
}

// The number whole.fraction read by from_chars in the C locale's number
// format; nothing when the value lies outside the range of a double. Kept
// out of the common path of short numbers: its string is costly to set up.
// The parts come by value, so that the common path keeps them in registers.
[[gnu::cold]] std::optional<double> FromChars(std::wstring_view whole, std::wstring_view fraction)
{
    std::string narrow(whole.begin(), whole.end());
    narrow += '.';
    narrow.append(fraction.begin(), fraction.end());
    double value = 0.0;
    if (std::from_chars(narrow.data(), narrow.data() + narrow.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

// The number, negated when negative. Nothing when the value lies outside the
// range of a double: the text cannot be read as a number.
std::optional<double> NumberOf(bool negative, const Decimal& number)
{
    std::optional<double> value = ExactValue(number);
    if (!value)
        value = FromChars(number.whole, number.fraction);
    if (value && negative)
        *value = -*value;
    return value;
}

// How every angle begins, -?D+ and a point: its sign, where its whole
// digits begin, and where they end, at the point when the angle is whole.
struct AngleStart {
    bool negative = false;
    const wchar_t* whole = nullptr;
    const wchar_t* point = nullptr;

    bool HasWholeAndPoint() const { return point != whole && *point == L'.'; }
};

// Reads the start of an angle, its whole digits into number.
AngleStart ReadAngleStart(const wchar_t* text, Decimal& number)
{
    AngleStart start;
    start.whole = text;
    start.negative = TakeSign(start.whole);
    start.point = ReadDigits(start.whole, number.digits);
    number.whole = Between(start.whole, start.point);
    return start;
}

// -?D+.D+ as a number.
TextReading ReadDecimal(const wchar_t* text)
{
    Decimal number;
    const AngleStart start = ReadAngleStart(text, number);
    if (!start.HasWholeAndPoint())
        return Refused(text, start.point);
    const wchar_t* const end = ReadDigits(start.point + 1, number.digits);
    if (end == start.point + 1 || *end != L'\0')
        return Refused(text, end);
    number.fraction = Between(start.point + 1, end);
    return Read(text, end, NumberOf(start.negative, number));
}

} // namespace

TextReading ReadDistance(const wchar_t* text)
{
    const wchar_t* whole = text;
    const bool negative = TakeSign(whole);
    Decimal number;
    const wchar_t* end = ReadDigits(whole, number.digits);
    number.whole = Between(whole, end);
    if (*end == L'.') {
        const wchar_t* const fraction = end + 1;
        end = ReadDigits(fraction, number.digits);
        number.fraction = Between(fraction, end);
    }
    if (*end != L'\0' || number.whole.size() + number.fraction.size() == 0)
        return Refused(text, end);
    return Read(text, end, NumberOf(negative, number));
}

TextReading ReadDmsAngle(const wchar_t* text)
{
    // Degrees, a point, two digits of minutes, a point, two or more of seconds.
    Decimal degrees;
    const AngleStart start = ReadAngleStart(text, degrees);
    if (!start.HasWholeAndPoint())
        return Refused(text, start.point);
    const wchar_t* const degreesEnd = start.point;
    std::uint64_t minutes = 0;
    const wchar_t* const minutesEnd = ReadDigits(degreesEnd + 1, minutes);
    if (minutesEnd != degreesEnd + 3 || *minutesEnd != L'.')
        return Refused(text, minutesEnd);
    Decimal seconds;
    const wchar_t* const secondsStart = minutesEnd + 1;
    const wchar_t* const end = ReadDigits(secondsStart, seconds.digits);
    if (end - secondsStart < 2 || *end != L'\0')
        return Refused(text, end);
    // The digits after the two whole seconds are the second's fraction.
    seconds.whole = Between(secondsStart, secondsStart + 2);
    seconds.fraction = Between(secondsStart + 2, end);
    const auto degreeValue = NumberOf(false, degrees);
    const auto secondValue = NumberOf(false, seconds);
    if (!degreeValue || !secondValue || minutes > 59 || *secondValue >= 60)
        return Read(text, end, std::nullopt);
    const double value = *degreeValue + static_cast<double>(minutes) / 60.0 + *secondValue / 3600.0;
    return Read(text, end, start.negative ? -value : value);
}

TextReading ReadDecimalAngle(const wchar_t* text)
{
    return ReadDecimal(text);
}

TextReading ReadGonAngle(const wchar_t* text)
{
    TextReading reading = ReadDecimal(text);
    if (reading.value)
        *reading.value *= 0.9;
    return reading;
}
