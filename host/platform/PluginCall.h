// Calls into the plug-in's objects. The Windows library raises a failure of
// its own as a Microsoft C++ exception carrying the failure's HRESULT, which
// this program's C++ runtime cannot catch: CallPlugin turns it into a
// CPluginFailure. Where host and plug-in share one runtime, the plug-in's
// exceptions pass as they are.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace HostPlatform {

// A failure of the plug-in that reached this program as another runtime's
// exception; what() reads "HRESULT 0x80004005", as the plug-in's own
// exception says it.
class CPluginFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls call(context), which calls the plug-in.
void CallPluginErased(void (*call)(void*), void* context);

template <class Call>
decltype(auto) CallPlugin(Call&& call)
{
    using Result = std::invoke_result_t<Call&>;
    if constexpr (std::is_void_v<Result>) {
        CallPluginErased([](void* context) { (*static_cast<std::remove_reference_t<Call>*>(context))(); }, &call);
    } else {
        std::optional<Result> result;
        auto keepResult = [&] { result.emplace(call()); };
        CallPluginErased([](void* context) { (*static_cast<decltype(keepResult)*>(context))(); }, &keepResult);
        return std::move(*result);
    }
}

} // namespace HostPlatform
