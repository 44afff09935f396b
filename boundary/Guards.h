// The two guards of the host boundary. RunForHost wraps every operation that
// the host calls on a plug-in object; CallHost wraps every call the plug-in
// makes on a host object.
//
// Where host and plug-in share one C++ runtime both are the call itself. The
// Windows DLL serves hosts built by Microsoft's compiler, whose exceptions the
// plug-in's runtime cannot unwind and which cannot catch the plug-in's own:
// there CallHost catches a host's exception and carries it through the
// plug-in as an exception of the plug-in's runtime, which unwinds the plug-in
// as far as RunForHost; RunForHost then raises it again, unchanged, to the
// host, and raises a failure of the plug-in as a Microsoft C++ exception
// carrying its HRESULT (Plugin::CHResultException).
#pragma once

#ifdef _WIN32
#include "boundary/MicrosoftExceptions.h"
#endif

namespace Boundary {

// True where the guards carry exceptions between two C++ runtimes.
#ifdef _WIN32
inline constexpr bool kCarriesExceptions = true;
#else
inline constexpr bool kCarriesExceptions = false;
#endif

// Calls Method on host with arguments and returns its result.
template <auto Method, class Host, class... Arguments>
decltype(auto) CallHost(Host* host, Arguments... arguments)
{
#ifdef _WIN32
    return Detail::CallHostMethod<Method>(host, arguments...);
#else
    return (host->*Method)(arguments...);
#endif
}

// Runs operation() for the host and returns its result. Every guarded
// operation is guarded on its own, with no state kept per thread, so a host
// that calls the plug-in back from one of its callbacks gets the same
// guard. The plug-in's own calls on its guarded objects (GetDescription's
// GetName, the AddRef and Release of its combo items) pass a guard too;
// none of them fails.
template <class Operation>
decltype(auto) RunForHost(Operation&& operation)
{
#ifdef _WIN32
    Detail::CFailure failure;
    try {
        return operation();
    } catch (...) {
        failure = Detail::TakeCurrentFailure();
    }
    // Outside the handler: the plug-in's runtime is done with its exception.
    Detail::RaiseToHost(failure);
#else
    return operation();
#endif
}

} // namespace Boundary
