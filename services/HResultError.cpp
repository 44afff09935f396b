#include "services/HResultError.h"

#include "sdk/HResultException.h"

CHResultError::CHResultError(HRESULT code) : std::runtime_error(Plugin::HResultText(code)), m_code(code) {}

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
