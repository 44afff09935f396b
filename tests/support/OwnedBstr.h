// A BSTR the plug-in returned, owned by the test as the host owns it: freed
// with SysFreeString.
#pragma once

#include "sdk/Bstr.h"

#include <memory>
#include <string>

struct BstrFree {
    void operator()(BSTR text) const { SysFreeString(text); }
};
using COwnedBstr = std::unique_ptr<wchar_t, BstrFree>;

// The characters the BSTR's length prefix covers.
inline std::wstring BstrText(const COwnedBstr& text)
{
    return std::wstring(text.get(), SysStringLen(text.get()));
}
