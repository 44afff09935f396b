// Small pieces of output text shared by the formats.
#pragma once

#include <charconv>
#include <string>

inline void AppendInteger(std::string& out, long long value)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}
