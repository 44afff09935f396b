#include "host/cli/formats/TableCells.h"

#include "host/recording/NumberText.h"
#include "host/recording/SafeText.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

constexpr long long kTenthsPerDegree = 36000;
constexpr long long kTenthsPerMinute = 600;
// Beyond this an angle's tenths of a second no longer fit a 64-bit count.
constexpr double kLargestDmsAngle = 1e12;

constexpr int kLengthDecimals = 3;
constexpr long long kMillimetresPerMetre = 1000;
// Below this a double is within a tenth of a millimetre of the nearest whole
// millimetre, when it reads as one, and millimetres fit a 64-bit count.
constexpr double kLargestMillimetreLength = 1e12;

// std::llround for a value from 0 to 2^63, without a call into the maths
// library: the fraction x - trunc(x) is exact.
long long RoundHalfUp(double x)
{
    const auto whole = static_cast<long long>(x);
    return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// The length as a count of whole millimetres, when that count written as
// metres reads back as the same double: then it is also the length rounded
// to the millimetre. Not for -0.0, whose sign the count loses.
std::optional<long long> WholeMillimetres(double metres)
{
    if (!(std::fabs(metres) < kLargestMillimetreLength) || (std::signbit(metres) && metres == 0))
        return std::nullopt;
    const long long size = RoundHalfUp(std::fabs(metres) * kMillimetresPerMetre);
    const long long millimetres = metres < 0 ? -size : size;
    if (static_cast<double>(millimetres) / kMillimetresPerMetre != metres)
        return std::nullopt;
    return millimetres;
}

// Writes the digits of value, at least two, at out: 07, 59.
char* WriteTwoDigits(char* out, long long value)
{
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// As printf's %.3f writes it. A measurement of millimetres, most lengths,
// is written from its integer count; others go to to_chars.
char* WriteLength(char* out, char* last, double metres)
{
    const std::optional<long long> millimetres = WholeMillimetres(metres);
    if (!millimetres)
        return std::to_chars(out, last, metres, std::chars_format::fixed, kLengthDecimals).ptr;
    if (*millimetres < 0)
        *out++ = '-';
    const long long whole = std::llabs(*millimetres);
    out = std::to_chars(out, last, whole / kMillimetresPerMetre).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + whole % kMillimetresPerMetre / 100);
    return WriteTwoDigits(out, whole % 100);
}

constexpr std::string_view kDegreeSign = "\u00B0";

// Degrees, minutes and seconds, for an angle within kLargestDmsAngle.
char* WriteDms(char* out, char* last, double degrees)
{
    // Rounded once, in tenths of a second, so that 59.96" carries into the
    // next minute instead of showing as 60.0".
    const long long tenths = RoundHalfUp(std::fabs(degrees) * kTenthsPerDegree);
    if (degrees < 0 && tenths > 0)
        *out++ = '-';
    out = std::to_chars(out, last, tenths / kTenthsPerDegree).ptr;
    out = std::copy(kDegreeSign.begin(), kDegreeSign.end(), out);
    out = WriteTwoDigits(out, tenths % kTenthsPerDegree / kTenthsPerMinute);
    *out++ = '\'';
    out = WriteTwoDigits(out, tenths % kTenthsPerMinute / 10);
    *out++ = '.';
    *out++ = static_cast<char>('0' + tenths % 10);
    *out++ = '"';
    return out;
}

// Appends the number as its column shows it and returns its characters: all
// ASCII but the degree sign.
std::size_t AppendNumber(std::string& out, Column column, double value)
{
    // Room for %.3f of the largest double.
    char text[400];
    const bool dms = Describe(column).value == ColumnValue::Angle && std::fabs(value) <= kLargestDmsAngle;
    char* const end = dms ? WriteDms(text, std::end(text), value) : WriteLength(text, std::end(text), value);
    out.append(text, end);
    const auto bytes = static_cast<std::size_t>(end - text);
    return dms ? bytes - (kDegreeSign.size() - 1) : bytes;
}

} // namespace

std::size_t AppendTableCellText(std::string& out, Column column, const Cell& cell)
{
    if (const auto* text = std::get_if<std::wstring_view>(&cell))
        return AppendVisibleText(out, *text);
    const std::size_t begin = out.size();
    if (const auto* value = std::get_if<double>(&cell))
        return AppendNumber(out, column, *value);
    if (const auto* index = std::get_if<int>(&cell))
        AppendInteger(out, *index);
    else if (const auto* flag = std::get_if<bool>(&cell))
        out += *flag ? "yes" : "no";
    return out.size() - begin;
}
