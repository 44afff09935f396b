/*
 * Runs the call through the boundary's catcher, then rethrows anything it caught as a
 * CPluginFailure that this runtime can catch.
 */
#include "host/platform/PluginCall.h"

#include "boundary/PluginCallCatching.h"
#include "sdk/HResultException.h"

namespace HostPlatform {

void CallPluginErased(void (*call)(void*), void* context)
{
    const Boundary::CPluginCallEnd end = Boundary::CallPluginCatchingFailure(call, context);
    if (!end.raised)
        return;
    // Something was raised but no HRESULT was recovered from it, so only a fixed message is given.
    if (!end.failure)
        throw CPluginFailure("an exception of a type this program does not know");
    throw CPluginFailure(Plugin::HResultText(*end.failure));
}

} // namespace HostPlatform
