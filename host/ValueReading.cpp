#include "ValueReading.h"

#include <charconv>
#include <string>

namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The length of the run of digits at the front of text.
std::size_t DigitRun(std::wstring_view text)
{
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n]))
        ++n;
    return n;
}

bool TakeSign(std::wstring_view& text)
{
    if (text.empty() || text.front() != L'-')
        return false;
    text.remove_prefix(1);
    return true;
}

// Reads a text already known to hold only digits, at most one point and a
// leading '-', in the C locale's number format.
double ParseChecked(std::wstring_view text)
{
    const std::string narrow(text.begin(), text.end());
    double value = 0.0;
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    return value;
}

// -?D+.D+ as a number.
std::optional<double> ReadDecimal(std::wstring_view text)
{
    std::wstring_view rest = text;
    TakeSign(rest);
    const std::size_t whole = DigitRun(rest);
    if (whole == 0 || whole >= rest.size() || rest[whole] != L'.')
        return std::nullopt;
    const std::size_t fraction = DigitRun(rest.substr(whole + 1));
    if (fraction == 0 || whole + 1 + fraction != rest.size())
        return std::nullopt;
    return ParseChecked(text);
}

} // namespace

std::optional<double> ReadDistance(std::wstring_view text)
{
    std::wstring_view rest = text;
    TakeSign(rest);
    const std::size_t whole = DigitRun(rest);
    std::size_t fraction = 0;
    std::size_t used = whole;
    if (used < rest.size() && rest[used] == L'.') {
        fraction = DigitRun(rest.substr(used + 1));
        used += 1 + fraction;
    }
    if (used != rest.size() || whole + fraction == 0)
        return std::nullopt;
    return ParseChecked(text);
}

std::optional<double> ReadDmsAngle(std::wstring_view text)
{
    std::wstring_view rest = text;
    const bool negative = TakeSign(rest);
    const std::size_t degreeDigits = DigitRun(rest);
    // Degrees, a point, two digits of minutes, a point, two or more of seconds.
    if (degreeDigits == 0 || rest.size() < degreeDigits + 6)
        return std::nullopt;
    const std::wstring_view minutes = rest.substr(degreeDigits + 1, 2);
    const std::wstring_view seconds = rest.substr(degreeDigits + 4);
    if (rest[degreeDigits] != L'.' || rest[degreeDigits + 3] != L'.' || DigitRun(minutes) != 2
        || DigitRun(seconds) != seconds.size())
        return std::nullopt;
    // The digits after the two whole seconds are the second's fraction.
    std::wstring secondsText(seconds.substr(0, 2));
    if (seconds.size() > 2)
        secondsText.append(L".").append(seconds.substr(2));
    const double degreeValue = ParseChecked(rest.substr(0, degreeDigits));
    const double minuteValue = ParseChecked(minutes);
    const double secondValue = ParseChecked(secondsText);
    if (minuteValue > 59 || secondValue >= 60)
        return std::nullopt;
    const double value = degreeValue + minuteValue / 60.0 + secondValue / 3600.0;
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
