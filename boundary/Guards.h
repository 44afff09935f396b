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

#include <type_traits>

namespace Boundary {

// True where the guards carry exceptions between two C++ runtimes.
#ifdef _WIN32
inline constexpr bool kCarriesExceptions = true;
#else
inline constexpr bool kCarriesExceptions = false;
#endif

// Calls call() and returns its result.
template <class Call>
decltype(auto) CallHost(Call&& call)
{
#ifdef _WIN32
    using Result = std::invoke_result_t<Call&>;
    if constexpr (std::is_void_v<Result>) {
        Detail::CallCarryingHostExceptions(call);
    } else {
        Result result{};
        auto keepResult = [&] { result = call(); };
        Detail::CallCarryingHostExceptions(keepResult);
        return result;
    }
#else
    return call();
#endif
}

// Runs operation() for the host and returns its result. A call of the
// plug-in's own on one of its guarded objects runs unguarded inside it.
template <class Operation>
decltype(auto) RunForHost(Operation&& operation)
{
#ifdef _WIN32
    if (Detail::CPluginScope::Entered())
        return operation();
    Detail::CFailure failure;
    try {
        const Detail::CPluginScope scope;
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
