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
// be made.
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

// Calls call(), carrying a host's exception through the plug-in, and returns
// its result. The thunk is given a frame holding call and the result.
template <class Call>
std::invoke_result_t<Call&> CallCarryingHostExceptions(Call call)
{
    using Result = std::invoke_result_t<Call&>;
    struct CFrame {
        Call call;
        std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
    } frame{call};
    auto invoke = [](void* context) {
        auto& frame = *static_cast<CFrame*>(context);
        if constexpr (std::is_void_v<Result>)
            frame.call();
        else
            frame.result = frame.call();
    };
    CThrownObject thrown;
    try {
        if (!CallCatchingMicrosoftException(invoke, &frame, &thrown)) {
            if constexpr (!std::is_void_v<Result>)
                return frame.result;
            else
                return;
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
