#include "host/cli/formats/TableCells.h"

#include "host/cli/formats/VisibleText.h"

#include "host/NumberText.h"

#include "platform/Utf8.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr long long kTenthsPerDegree = 36000;
constexpr long long kTenthsPerMinute = 600;
// Beyond this an angle's tenths of a second no longer fit a 64-bit count.
constexpr double kLargestDmsAngle = 1e12;

bool IsDigits(std::wstring_view text)
{
    return text.find_first_not_of(L"0123456789") == std::wstring_view::npos;
}

std::string LengthText(double metres)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", metres);
    return text;
}

std::string AngleText(double degrees)
{
    if (!(std::fabs(degrees) <= kLargestDmsAngle))
        return LengthText(degrees);
    // Rounded once, in tenths of a second, so that 59.96" carries into the
    // next minute instead of showing as 60.0".
    const long long tenths = std::llround(std::fabs(degrees) * kTenthsPerDegree);
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld\u00B0%02lld'%02lld.%lld\"", degrees < 0 && tenths > 0 ? "-" : "",
                  tenths / kTenthsPerDegree, tenths % kTenthsPerDegree / kTenthsPerMinute,
                  tenths % kTenthsPerMinute / 10, tenths % 10);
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
