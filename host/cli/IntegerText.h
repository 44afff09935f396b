// Integers as the command line and the settings file write them.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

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
