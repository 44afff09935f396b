// The files SignalCleanup.h removes, shared by the registration and each
// platform's handler. The handler reads them while the program runs on, so
// they are slots of a lock-free type rather than a container.
#pragma once

#include <atomic>
#include <filesystem>

namespace HostPlatform::Detail {

using PathSlot = std::atomic<const std::filesystem::path::value_type*>;
inline PathSlot g_registeredPaths[8];

} // namespace HostPlatform::Detail
