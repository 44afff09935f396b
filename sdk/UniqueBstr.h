// The one owner of a BSTR: frees it with SysFreeString unless it is given up.
// A BSTR a call returns belongs to the caller; whoever receives one adopts it
// here, and a plug-in hands a text it built to the host with Detach.
#pragma once

#include "sdk/Bstr.h"

#include <string>
#include <utility>

namespace Plugin {

class CUniqueBstr {
public:
    CUniqueBstr() = default;

    // Takes over text, a BSTR made by SysAllocString (null allowed).
    static CUniqueBstr Adopt(BSTR text) noexcept
    {
        CUniqueBstr result;
        result.m_text = text;
        return result;
    }

    CUniqueBstr(CUniqueBstr&& other) noexcept : m_text(other.Detach()) {}

    CUniqueBstr& operator=(CUniqueBstr&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    ~CUniqueBstr() { SysFreeString(m_text); }

    // The text, still owned here; null when there is none.
    BSTR Get() const noexcept { return m_text; }

    // Gives the text up without freeing it: the receiver frees it.
    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }

    // Stores text (null allowed), then frees the text held before.
    void Reset(BSTR text = nullptr) noexcept { SysFreeString(std::exchange(m_text, text)); }

    // The characters the length prefix covers, zeros included; empty for null.
    std::wstring Text() const { return m_text ? std::wstring(m_text, SysStringLen(m_text)) : std::wstring(); }

    explicit operator bool() const noexcept { return m_text != nullptr; }

private:
    BSTR m_text = nullptr;
};

} // namespace Plugin
