// Numbers as text, in the forms std::to_chars writes and std::from_chars
// reads, without the locale: doubles and floats written as the shortest
// decimal that reads back to the same value, integers written and appended,
// integers read from the command line and the settings file.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Room enough for any number written here.
inline constexpr std::size_t kMaxNumberChars = 32;

// Write the number at first, which has room for kMaxNumberChars characters,
// and return the end of what they wrote. Doubles that are short decimals are
// written without std::to_chars, which would make the trace and the CSV a
// tenth slower; the characters are the same.
char* WriteShortest(char* first, double value);
char* WriteShortest(char* first, float value);
char* WriteInteger(char* first, long long value);

void AppendShortest(std::string& out, double value);

// Inline: the row formats append several small integers to every row.
inline void AppendInteger(std::string& out, long long value)
{
    char digits[kMaxNumberChars];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The whole text as a decimal int; nothing for an empty text, anything
// besides the digits and their sign, or a value out of range.
inline std::optional<int> ReadInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
