// What a failing operation of the plug-in raises to the host: the failure's
// HRESULT. A host built by Microsoft's compiler catches it by type,
// catch (Plugin::CHResultException& e), or with catch (...); on Windows it
// travels as a Microsoft C++ exception whatever compiler built the plug-in.
#pragma once

#include "sdk/Types.h"

#include <cstdio>
#include <string>

namespace Plugin {

// Copied and destroyed as plain bytes, so that either side of the boundary
// can copy it without calling the other.
class CHResultException {
public:
    explicit constexpr CHResultException(HRESULT code) : m_code(code) {}
    constexpr HRESULT Code() const { return m_code; }

private:
    HRESULT m_code;
};

// How a failure's HRESULT reads in a message, on either side of the
// boundary: "HRESULT 0x80004005".
inline std::string HResultText(HRESULT code)
{
    char text[sizeof "HRESULT 0x00000000"];
    std::snprintf(text, sizeof text, "HRESULT 0x%08X", static_cast<unsigned>(code));
    return text;
}

} // namespace Plugin
