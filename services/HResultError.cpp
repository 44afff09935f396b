#include "services/HResultError.h"

#include <cstdio>

namespace {

std::string Describe(HRESULT code)
{
    char text[32];
    std::snprintf(text, sizeof text, "HRESULT 0x%08X", static_cast<unsigned>(code));
    return text;
}

} // namespace

CHResultError::CHResultError(HRESULT code) : std::runtime_error(Describe(code)), m_code(code) {}

void ThrowHResult(HRESULT code)
{
    throw CHResultError(code);
}

HRESULT HResultFromPlatformError(std::uint32_t error)
{
    if (static_cast<std::int32_t>(error) > 0)
        return static_cast<HRESULT>(0x80070000u | (error & 0xFFFFu));
    return static_cast<HRESULT>(error);
}
