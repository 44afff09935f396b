#include "host/platform/PluginCall.h"

#include "boundary/MicrosoftExceptions.h"
#include "sdk/HResultException.h"

namespace HostPlatform {

void CallPluginErased(void (*call)(void*), void* context)
{
    Boundary::Detail::CThrownObject thrown;
    if (!Boundary::Detail::CallCatchingMicrosoftException(call, context, &thrown))
        return;
    const std::optional<HRESULT> code = Boundary::Detail::TakePluginFailure(thrown);
    if (!code)
        throw CPluginFailure("an exception of a type this program does not know");
    throw CPluginFailure(Plugin::HResultText(*code));
}

} // namespace HostPlatform
