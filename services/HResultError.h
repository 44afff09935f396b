// Failures of the plug-in's own machinery travel as an exception carrying an
// HRESULT. Nothing in the plug-in catches it; it leaves through the operation
// the host called.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <stdexcept>
#include <string>

constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000E);

class CHResultError : public std::runtime_error {
public:
    explicit CHResultError(HRESULT code);
    HRESULT Code() const { return m_code; }

private:
    HRESULT m_code;
};

[[noreturn]] void ThrowHResult(HRESULT code);

// How a failure's HRESULT reads in a message, on either side of the
// boundary: "HRESULT 0x80004005".
std::string HResultText(HRESULT code);

// A platform error code e > 0 becomes 0x80070000 | (e & 0xFFFF); any other
// value is used unchanged.
HRESULT HResultFromPlatformError(std::uint32_t error);
