#include "host/cli/formats/TableCells.h"

#include "host/recording/SafeText.h"

#include "host/recording/NumberText.h"

#include "platform/Utf8.h"

#include <charconv>
#include <cmath>

namespace {

constexpr long long kTenthsPerDegree = 36000;
constexpr long long kTenthsPerMinute = 600;
// Beyond this an angle's tenths of a second no longer fit a 64-bit count.
constexpr double kLargestDmsAngle = 1e12;

constexpr int kLengthDecimals = 3;
// Below this a double's shortest decimal of at most 3 fraction digits is
// also its value rounded to 3 fraction digits.
constexpr double kLargestShortLength = 1e12;

// As printf's %.3f writes it. A measurement of millimetres is mostly a short
// decimal, written quickly and padded with zeros; others go to to_chars.
void AppendLength(std::string& out, double metres)
{
    char text[400];
    if (std::fabs(metres) < kLargestShortLength) {
        char* end = WriteShortest(text, metres);
        const std::string_view shortest(text, static_cast<std::size_t>(end - text));
        const std::size_t point = shortest.find('.');
        const std::size_t decimals = point == std::string_view::npos ? 0 : shortest.size() - point - 1;
        if (shortest.find('e') == std::string_view::npos && decimals <= kLengthDecimals) {
            out.append(shortest);
            if (point == std::string_view::npos)
                out += '.';
            out.append(kLengthDecimals - decimals, '0');
            return;
        }
    }
    const auto end = std::to_chars(text, text + sizeof text, metres, std::chars_format::fixed, kLengthDecimals).ptr;
    out.append(text, end);
}

void AppendTwoDigits(std::string& out, long long value)
{
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

void AppendAngle(std::string& text, double degrees)
{
    if (!(std::fabs(degrees) <= kLargestDmsAngle))
        return AppendLength(text, degrees);
    // Rounded once, in tenths of a second, so that 59.96" carries into the
    // next minute instead of showing as 60.0".
    const long long tenths = std::llround(std::fabs(degrees) * kTenthsPerDegree);
    if (degrees < 0 && tenths > 0)
        text += '-';
    AppendInteger(text, tenths / kTenthsPerDegree);
    text += "\u00B0";
    AppendTwoDigits(text, tenths % kTenthsPerDegree / kTenthsPerMinute);
    text += '\'';
    AppendTwoDigits(text, tenths % kTenthsPerMinute / 10);
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
    text += '"';
}

} // namespace

void AppendTableCellText(std::string& out, Column column, const Cell& cell)
{
    if (const auto* text = std::get_if<std::wstring_view>(&cell)) {
        AppendVisibleText(out, *text);
    } else if (const auto* value = std::get_if<double>(&cell)) {
        if (Describe(column).value == ColumnValue::Angle)
            AppendAngle(out, *value);
        else
            AppendLength(out, *value);
    } else if (const auto* index = std::get_if<int>(&cell)) {
        AppendInteger(out, *index);
    } else if (const auto* flag = std::get_if<bool>(&cell)) {
        out += *flag ? "yes" : "no";
    }
}
