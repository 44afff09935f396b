#include "host/platform/PluginCall.h"

#include "boundary/MicrosoftExceptions.h"

#include <cstdio>

namespace HostPlatform {

void CallPluginErased(void (*call)(void*), void* context)
{
    Boundary::Detail::CThrownObject thrown;
    if (!Boundary::Detail::CallCatchingMicrosoftException(call, context, &thrown))
        return;
    const std::optional<HRESULT> code = Boundary::Detail::TakePluginFailure(thrown);
    if (!code)
        throw CPluginFailure("an exception of a type this program does not know");
    char text[32];
    std::snprintf(text, sizeof text, "HRESULT 0x%08X", static_cast<unsigned>(*code));
    throw CPluginFailure(text);
}

} // namespace HostPlatform
