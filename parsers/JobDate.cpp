/*
 * Turns a DDMMYY date word into YYYYMMDD text: the word is padded to six characters, its three
 * pairs are read as numbers, day and month are range-checked, and the year is widened to four
 * digits.
 */
#include "parsers/JobDate.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <string_view>

namespace {

constexpr std::size_t kDateLength = 6;

// A pair of characters read as a decimal integer with an optional sign.
std::optional<int> ReadPair(std::wstring_view pair)
{
    int value = 0;
    if (!boost::conversion::try_lexical_convert(pair.data(), pair.size(), value))
        return std::nullopt;
    return value;
}

// Takes only a checked day or month, 1 to 31, so each digit falls in 0 to 9.
void AppendTwoDigits(std::wstring& text, int value)
{
    text += static_cast<wchar_t>(L'0' + value / 10);
    text += static_cast<wchar_t>(L'0' + value % 10);
}

} // namespace

std::optional<std::wstring> FormatJobDate(const std::wstring& word)
{
    if (word.empty())
        return std::nullopt;
    std::wstring digits = word;
    if (digits.size() < kDateLength)
        digits.insert(0, kDateLength - digits.size(), L'0');
    const std::wstring_view date(digits.data(), kDateLength);

    const auto day = ReadPair(date.substr(0, 2));
    if (!day)
        return std::nullopt;
    const auto month = ReadPair(date.substr(2, 2));
    if (!month)
        return std::nullopt;
    const auto year = ReadPair(date.substr(4, 2));
    if (!year)
        return std::nullopt;
    if (*day < 1 || *day > 31 || *month < 1 || *month > 12)
        return std::nullopt;

    // Year 90 gives 1990; year 5 gives 2005.
    std::wstring text = std::to_wstring(*year >= 80 ? 1900 + *year : 2000 + *year);
    AppendTwoDigits(text, *month);
    AppendTwoDigits(text, *day);
    return text;
}
