#include "host/recording/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::array<double, 9> kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
// Below this a double's spacing, scaled by the power of ten, stays under a
// quarter: at most one decimal of a given number of fraction digits reads
// back to the value, and rounding the scaled value finds it.
constexpr double kUniqueDigitsLimit = 0x1p51;
// The scaled value is rounded by adding a half and truncating: the library's
// rounding functions are calls without SSE4.1, and the value is checked by
// dividing back anyway.
constexpr double kHalf = 0.5;

struct ShortDecimal {
    std::uint64_t digits; // the value times 10^fractionDigits
    int fractionDigits;
};

// The value as a decimal of at most 8 fraction digits, with the fewest that
// read back to it; nothing when it needs more. Most measurements in metres
// and degrees are such decimals.
bool FindShortDecimal(double magnitude, ShortDecimal& decimal)
{
    for (std::size_t k = 0; k < kPowersOfTen.size(); ++k) {
        const double scaled = magnitude * kPowersOfTen[k];
        if (!(scaled < kUniqueDigitsLimit))
            return false;
        const auto rounded = static_cast<std::uint64_t>(scaled + kHalf);
        if (static_cast<double>(rounded) / kPowersOfTen[k] == magnitude) {
            decimal = {rounded, static_cast<int>(k)};
            return true;
        }
    }
    return false;
}

// Writes the decimal in fixed notation when to_chars would: when it is no
// longer than the scientific one (d.ddde+XX, the exponent below 100 here).
char* WriteFixed(char* first, const ShortDecimal& decimal)
{
    char digits[20];
    const auto digitCount = static_cast<int>(std::to_chars(digits, digits + sizeof digits, decimal.digits).ptr - digits);
    int significant = digitCount;
    while (significant > 1 && digits[significant - 1] == '0')
        --significant;
    const int k = decimal.fractionDigits;
    const int fixedLength = k == 0 ? digitCount : std::max(digitCount, k + 1) + 1;
    const int scientificLength = significant + (significant > 1 ? 1 : 0) + 4;
    if (fixedLength > scientificLength)
        return nullptr;

    if (k == 0)
        return std::copy_n(digits, digitCount, first);
    const int wholeCount = digitCount - k;
    if (wholeCount > 0) {
        first = std::copy_n(digits, wholeCount, first);
        *first++ = '.';
        return std::copy_n(digits + wholeCount, k, first);
    }
    *first++ = '0';
    *first++ = '.';
    first = std::fill_n(first, -wholeCount, '0');
    return std::copy_n(digits, digitCount, first);
}

} // namespace

char* WriteShortest(char* first, double value)
{
    ShortDecimal decimal{};
    if (std::isfinite(value) && FindShortDecimal(std::fabs(value), decimal)) {
        char* start = first;
        if (std::signbit(value))
            *start++ = '-';
        if (char* end = WriteFixed(start, decimal))
            return end;
    }
    return std::to_chars(first, first + kMaxNumberChars, value).ptr;
}

char* WriteShortest(char* first, float value)
{
    return std::to_chars(first, first + kMaxNumberChars, value).ptr;
}

char* WriteInteger(char* first, long long value)
{
    return std::to_chars(first, first + kMaxNumberChars, value).ptr;
}

void AppendShortest(std::string& out, double value)
{
    char digits[kMaxNumberChars];
    out.append(digits, WriteShortest(digits, value));
}
