// BSTR allocation. On Windows these are OLE Automation's own functions.
// Elsewhere a BSTR has Windows' layout: a 32-bit byte length in front of the
// characters, which end with a zero character; the pointer addresses the
// first character. The functions are inline and use the C heap, so a BSTR
// made on one side of the boundary is freed alike on the other.
#pragma once

#include "sdk/Types.h"

#ifndef _WIN32
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// Returns a new BSTR copying the zero-terminated text, or null when text is
// null or memory is short. The receiver frees it with SysFreeString.
inline BSTR SysAllocString(const wchar_t* text)
{
    if (!text)
        return nullptr;
    const std::size_t length = std::wcslen(text);
    const std::size_t bytes = length * sizeof(wchar_t);
    if (bytes > UINT32_MAX)
        return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(wchar_t)));
    if (!block)
        return nullptr;
    const auto prefix = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &prefix, sizeof prefix);
    auto* chars = reinterpret_cast<wchar_t*>(block + sizeof prefix);
    std::memcpy(chars, text, bytes + sizeof(wchar_t));
    return chars;
}

// Frees a BSTR made by SysAllocString; null is allowed.
inline void SysFreeString(BSTR text)
{
    if (text)
        std::free(reinterpret_cast<unsigned char*>(text) - sizeof(std::uint32_t));
}

// The number of characters of a BSTR, from its length prefix; 0 for null.
inline unsigned SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - sizeof bytes, sizeof bytes);
    return static_cast<unsigned>(bytes / sizeof(wchar_t));
}
#endif
