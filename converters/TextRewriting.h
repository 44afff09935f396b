// Small edits shared by the converters' text rules.
#pragma once

#include <string>

// Fills text with leading '0' characters up to length characters.
inline void PadWithZeros(std::wstring& text, std::size_t length)
{
    if (text.size() < length)
        text.insert(0, length - text.size(), L'0');
}

// Takes off one leading '-'; true when there was one.
inline bool TakeMinus(std::wstring& text)
{
    if (text.empty() || text.front() != L'-')
        return false;
    text.erase(0, 1);
    return true;
}
