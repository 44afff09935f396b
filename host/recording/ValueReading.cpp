#include "host/recording/ValueReading.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

// The digit's value; above 9 for any other character.
std::uint32_t DigitValue(wchar_t c)
{
    return static_cast<std::uint32_t>(c) - static_cast<std::uint32_t>(L'0');
}

// Reads the run of digits at the front of text, appending them to the
// integer value (exact while it has at most 19 digits); returns their count.
// The digits are summed in a local, which stays in a register.
std::size_t ReadDigits(std::wstring_view text, std::uint64_t& value)
{
    std::uint64_t read = value;
    std::size_t n = 0;
    for (std::uint32_t digit = 0; n < text.size() && (digit = DigitValue(text[n])) <= 9; ++n)
        read = read * 10 + digit;
    value = read;
    return n;
}

bool TakeSign(std::wstring_view& text)
{
    if (text.empty() || text.front() != L'-')
        return false;
    text.remove_prefix(1);
    return true;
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
[[gnu::cold]] std::optional<double> FromChars(const Decimal& number)
{
    std::string narrow(number.whole.begin(), number.whole.end());
    narrow += '.';
    narrow.append(number.fraction.begin(), number.fraction.end());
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
        value = FromChars(number);
    if (value && negative)
        *value = -*value;
    return value;
}

// -?D+.D+ as a number.
std::optional<double> ReadDecimal(std::wstring_view text)
{
    const bool negative = TakeSign(text);
    Decimal number;
    const std::size_t whole = ReadDigits(text, number.digits);
    if (whole == 0 || whole >= text.size() || text[whole] != L'.')
        return std::nullopt;
    number.whole = text.substr(0, whole);
    number.fraction = text.substr(whole + 1);
    if (number.fraction.empty() || ReadDigits(number.fraction, number.digits) != number.fraction.size())
        return std::nullopt;
    return NumberOf(negative, number);
}

} // namespace

std::optional<double> ReadDistance(std::wstring_view text)
{
    const bool negative = TakeSign(text);
    Decimal number;
    const std::size_t whole = ReadDigits(text, number.digits);
    number.whole = text.substr(0, whole);
    if (whole < text.size() && text[whole] == L'.') {
        number.fraction = text.substr(whole + 1);
        if (ReadDigits(number.fraction, number.digits) != number.fraction.size())
            return std::nullopt;
    } else if (whole != text.size()) {
        return std::nullopt;
    }
    if (whole + number.fraction.size() == 0)
        return std::nullopt;
    return NumberOf(negative, number);
}

std::optional<double> ReadDmsAngle(std::wstring_view text)
{
    const bool negative = TakeSign(text);
    Decimal degrees;
    const std::size_t degreeDigits = ReadDigits(text, degrees.digits);
    // Degrees, a point, two digits of minutes, a point, two or more of seconds.
    if (degreeDigits == 0 || text.size() < degreeDigits + 6)
        return std::nullopt;
    degrees.whole = text.substr(0, degreeDigits);
    std::uint64_t minutes = 0;
    const std::wstring_view seconds = text.substr(degreeDigits + 4);
    // The digits after the two whole seconds are the second's fraction.
    Decimal secondsNumber{seconds.substr(0, 2), seconds.substr(2)};
    if (text[degreeDigits] != L'.' || text[degreeDigits + 3] != L'.'
        || ReadDigits(text.substr(degreeDigits + 1, 2), minutes) != 2
        || ReadDigits(seconds, secondsNumber.digits) != seconds.size())
        return std::nullopt;
    const auto degreeValue = NumberOf(false, degrees);
    const auto secondValue = NumberOf(false, secondsNumber);
    if (!degreeValue || !secondValue || minutes > 59 || *secondValue >= 60)
        return std::nullopt;
    const double value = *degreeValue + static_cast<double>(minutes) / 60.0 + *secondValue / 3600.0;
    return negative ? -value : value;
}

std::optional<double> ReadDecimalAngle(std::wstring_view text)
{
    return ReadDecimal(text);
}

std::optional<double> ReadGonAngle(std::wstring_view text)
{
    const auto gon = ReadDecimal(text);
    if (!gon)
        return std::nullopt;
    return *gon * 0.9;
}
