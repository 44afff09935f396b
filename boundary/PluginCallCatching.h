// For a host on Windows built by another compiler than Microsoft's, such as
// ta5-import: the plug-in raises its failures as Microsoft C++ exceptions,
// which that host's runtime cannot catch. The boundary's thunk catches them
// for it.
#pragma once

#include "sdk/Types.h"

#include <optional>

namespace Boundary {

// How a call into the plug-in ended: returned, or raised an exception whose
// object was a Plugin::CHResultException of failure (no failure for an
// object of any other type).
struct CPluginCallEnd {
    bool raised = false;
    std::optional<HRESULT> failure;
};

// Calls call(context), which calls the plug-in, and catches a Microsoft C++
// exception that leaves it; the exception's object is released here.
CPluginCallEnd CallPluginCatchingFailure(void (*call)(void*), void* context);

} // namespace Boundary
