/*
 * Registers and unregisters the paths the signal handler removes, using a fixed array of atomic
 * slots instead of any allocation.
 */
#include "host/platform/SignalCleanup.h"

#include "host/platform/RegisteredPaths.h"

namespace HostPlatform {

void RemoveOnSignal(const std::filesystem::path::value_type* path)
{
    for (auto& slot : Detail::g_registeredPaths) {
        const std::filesystem::path::value_type* empty = nullptr;
        // Claims the first empty slot atomically; when every slot is taken, the path goes
        // unregistered.
        if (slot.compare_exchange_strong(empty, path))
            return;
    }
}

void ForgetOnSignal(const std::filesystem::path::value_type* path)
{
    for (auto& slot : Detail::g_registeredPaths) {
        const std::filesystem::path::value_type* registered = path;
        // Matches by pointer, not by text, so this must be given the same pointer that
        // RemoveOnSignal got.
        if (slot.compare_exchange_strong(registered, nullptr))
            return;
    }
}

} // namespace HostPlatform
