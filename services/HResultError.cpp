/*
 * Turns an HRESULT into the exception that carries it and into its message text, and maps platform
 * error codes to HRESULTs.
 */
#include "services/HResultError.h"

#include <cstdio>

CHResultError::CHResultError(HRESULT code) : std::runtime_error(HResultText(code)), m_code(code) {}

void ThrowHResult(HRESULT code)
{
    throw CHResultError(code);
}

std::string HResultText(HRESULT code)
{
    char text[sizeof "HRESULT 0x00000000"];
    std::snprintf(text, sizeof text, "HRESULT 0x%08X", static_cast<unsigned>(code));
    return text;
}

HRESULT HResultFromPlatformError(std::uint32_t error)
{
    // Compared as signed: error 2 becomes 0x80070002, while 0 and codes with the top bit set pass
    // through unchanged.
    if (static_cast<std::int32_t>(error) > 0)
        return static_cast<HRESULT>(0x80070000u | (error & 0xFFFFu));
    return static_cast<HRESULT>(error);
}
