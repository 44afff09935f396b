/*
 * Calls straight through, so any exception the call throws reaches the caller unchanged.
 */
#include "host/platform/PluginCall.h"

namespace HostPlatform {

void CallPluginErased(void (*call)(void*), void* context)
{
    call(context);
}

} // namespace HostPlatform
