// Basic types shared across the host boundary: GUID, HRESULT and BSTR.
// On Windows they are the platform's own; elsewhere they are declared here
// with the same layout, so that both sides of the boundary agree.
#pragma once

#ifdef _WIN32
#include <windows.h>
#include <oleauto.h>
#else
#include <cstdint>

using HRESULT = std::int32_t;
using BSTR = wchar_t*;

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}
#endif
