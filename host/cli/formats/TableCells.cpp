#include "host/cli/formats/TableCells.h"

#include "host/SafeText.h"

#include "host/NumberText.h"

#include "platform/Utf8.h"

#include <charconv>
#include <cmath>

namespace {

constexpr long long kTenthsPerDegree = 36000;
constexpr long long kTenthsPerMinute = 600;
// Beyond this an angle's tenths of a second no longer fit a 64-bit count.
constexpr double kLargestDmsAngle = 1e12;

bool IsDigits(std::wstring_view text)
{
    return text.find_first_not_of(L"0123456789") == std::wstring_view::npos;
}

constexpr int kLengthDecimals = 3;
// Below this a double's shortest decimal of at most 3 fraction digits is
// also its value rounded to 3 fraction digits.
constexpr double kLargestShortLength = 1e12;

// As printf's %.3f writes it. A measurement of millimetres is mostly a short
// decimal, written quickly and padded with zeros; others go to to_chars.
std::string LengthText(double metres)
{
    char text[400];
    if (std::fabs(metres) < kLargestShortLength) {
        char* end = WriteShortest(text, metres);
        const std::string_view shortest(text, static_cast<std::size_t>(end - text));
        const std::size_t point = shortest.find('.');
        const std::size_t decimals = point == std::string_view::npos ? 0 : shortest.size() - point - 1;
        if (shortest.find('e') == std::string_view::npos && decimals <= kLengthDecimals) {
            std::string padded(shortest);
            if (point == std::string_view::npos)
                padded += '.';
            return padded.append(kLengthDecimals - decimals, '0');
        }
    }
    const auto end = std::to_chars(text, text + sizeof text, metres, std::chars_format::fixed, kLengthDecimals).ptr;
    return std::string(text, end);
}

void AppendTwoDigits(std::string& out, long long value)
{
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

std::string AngleText(double degrees)
{
    if (!(std::fabs(degrees) <= kLargestDmsAngle))
        return LengthText(degrees);
    // Rounded once, in tenths of a second, so that 59.96" carries into the
    // next minute instead of showing as 60.0".
    const long long tenths = std::llround(std::fabs(degrees) * kTenthsPerDegree);
    std::string text = degrees < 0 && tenths > 0 ? "-" : "";
    AppendInteger(text, tenths / kTenthsPerDegree);
    text += "\u00B0";
    AppendTwoDigits(text, tenths % kTenthsPerDegree / kTenthsPerMinute);
    text += '\'';
    AppendTwoDigits(text, tenths % kTenthsPerMinute / 10);
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
    text += '"';
    return text;
}

std::string DateText(std::wstring_view date)
{
    std::wstring text(date);
    if (text.size() == 8 && IsDigits(text))
        text.insert(6, 1, L'-').insert(4, 1, L'-');
    return VisibleText(text);
}

std::string NumberText(Column column, double value)
{
    return Describe(column).value == ColumnValue::Angle ? AngleText(value) : LengthText(value);
}

} // namespace

std::string TableCellText(Column column, const Cell& cell)
{
    if (const auto* text = std::get_if<std::wstring_view>(&cell))
        return Describe(column).value == ColumnValue::Date ? DateText(*text) : VisibleText(*text);
    if (const auto* value = std::get_if<double>(&cell))
        return NumberText(column, *value);
    if (const auto* index = std::get_if<int>(&cell)) {
        std::string out;
        AppendInteger(out, *index);
        return out;
    }
    if (const auto* flag = std::get_if<bool>(&cell))
        return *flag ? "yes" : "no";
    return {};
}
