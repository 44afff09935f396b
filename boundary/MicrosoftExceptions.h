// How the guards of boundary/Guards.h pass exceptions between the plug-in's
// C++ runtime and that of a host built by Microsoft's compiler, whose
// exceptions are structured exceptions of code 0xE06D7363 that carry the
// thrown object and its ThrowInfo (the object's size, copy function,
// destructor and the types a catch may name).
#pragma once

#include "sdk/Types.h"

#include <exception>
#include <type_traits>

namespace Boundary::Detail {

// A copy of the object of a host's Microsoft C++ exception, made through the
// copy function its ThrowInfo names, on the C heap; that ThrowInfo and the
// image base its references count from. object is null when no copy could
// be made; throwInfo is null until an exception has been taken.
struct CThrownObject {
    void* object = nullptr;
    const void* throwInfo = nullptr;
    const void* imageBase = nullptr;
};

// A host's exception on its way through the plug-in, thrown in the plug-in's
// runtime where the host's was caught: the thrown object of a Microsoft C++
// exception, or the exception of a host that shares the plug-in's runtime.
// Nothing in the plug-in catches it but RunForHost, which raises it again.
struct CCarriedHostException {
    CThrownObject thrown;
    std::exception_ptr sameRuntime;
};

// What RunForHost raises: the host's own exception when one is carried,
// otherwise a Plugin::CHResultException of code.
struct CFailure {
    HRESULT code = 0;
    CCarriedHostException host;
};

// The small thunk with a structured-exception handler: calls call(context)
// and returns 0, or, when a Microsoft C++ exception leaves it, copies the
// thrown object to *thrown, destroys the original, unwinds the host's frames
// and returns 1.
extern "C" int CallCatchingMicrosoftException(void (*call)(void*), void* context, CThrownObject* thrown);

// Throw a CCarriedHostException for a host's Microsoft C++ exception
// (std::bad_alloc when no copy could be made; the host's object is lost), or
// for the exception being handled, which a host of the plug-in's runtime
// threw.
[[noreturn]] void CarryMicrosoftException(const CThrownObject& thrown);
[[noreturn]] void CarryCurrentException();

// The thunk that calls a host's method with a structured-exception handler:
// called as CallHostMethodCatchingMicrosoftException(thrown, method, self,
// arguments...) with at most five arguments after self, it calls
// method(self, arguments...) and returns what it returns; when a Microsoft
// C++ exception leaves the method, it copies the thrown object to *thrown
// (which sets thrown->throwInfo), destroys the original and unwinds the
// host's frames. Declared with no type: each call casts it to the method's.
extern "C" void CallHostMethodCatchingMicrosoftException();

// Calls Method on host with arguments, carrying a host's exception through
// the plug-in. The thunk gets the host's function itself, looked up in host's
// table here, and the arguments in the registers they came in: a guarded call
// costs one call more than a plain one.
template <auto Method, class Host, class... Arguments>
decltype(auto) CallHostMethod(Host* host, Arguments... arguments)
{
    static_assert(sizeof...(Arguments) <= 5, "the thunk passes on at most five arguments after the object");
    using Result = decltype((host->*Method)(arguments...));
    using Function = Result (*)(Host*, Arguments...);
    using Thunk = Result (*)(CThrownObject*, Function, Host*, Arguments...);
    // GCC's bound member function: the function host's table holds for
    // Method, which takes the object as its first argument on x64. The SDK's
    // interfaces each derive from one base, so the object is where the
    // function expects it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    const auto function = reinterpret_cast<Function>(host->*Method);
#pragma GCC diagnostic pop
    const auto thunk = reinterpret_cast<Thunk>(&CallHostMethodCatchingMicrosoftException);
    CThrownObject thrown;
    try {
        if constexpr (std::is_void_v<Result>) {
            thunk(&thrown, function, host, arguments...);
            if (!thrown.throwInfo)
                return;
        } else {
            Result result = thunk(&thrown, function, host, arguments...);
            if (!thrown.throwInfo)
                return result;
        }
    } catch (...) {
        CarryCurrentException();
    }
    CarryMicrosoftException(thrown);
}

// The failure of the exception being handled: a carried host exception as
// it is; CHResultError its code, std::bad_alloc E_OUTOFMEMORY, any other
// exception E_FAIL.
CFailure TakeCurrentFailure() noexcept;

// Raises failure to the host: a Microsoft host's exception with its own
// object and ThrowInfo, a same-runtime host's exception as it is, a failure
// of the plug-in as a Microsoft C++ exception of Plugin::CHResultException.
// Call it outside any handler of the plug-in's runtime.
[[noreturn]] void RaiseToHost(CFailure& failure);

} // namespace Boundary::Detail
