// What a failing operation of the plug-in raises to the host: the failure's
// HRESULT. A host built by Microsoft's compiler catches it by type,
// catch (Plugin::CHResultException& e), or with catch (...); on Windows it
// travels as a Microsoft C++ exception whatever compiler built the plug-in.
#pragma once

#include "sdk/Types.h"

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

} // namespace Plugin
