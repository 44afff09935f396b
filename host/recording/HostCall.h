// One call the plug-in made on the host, as the recording host reports it.
#pragma once

#include "host/recording/HostOps.h"

#include <cstddef>
#include <string_view>

struct HostCall {
    explicit HostCall(HostOp operation) : op(operation) {}

    HostOp op;
    // Texts are valid only while the call is being reported.
    std::wstring_view text;  // the text argument; SetOrientation's station
    std::wstring_view text2; // SetOrientation's back-sight
    // Integer, Float and Double arguments (a float or an int is held exactly).
    double number = 0.0;
    bool flag = false; // SetAngleMode's argument; Convert's result
    int id = 0;        // the host object concerned; the new provider's for GetConverterProvider
};

// A text the plug-in passed, with its length found by a plain loop: the
// texts are words of a few characters, shorter than a library call's set-up.
inline std::wstring_view TextView(const wchar_t* text)
{
    std::size_t length = 0;
    while (text[length] != L'\0')
        ++length;
    return {text, length};
}

// Receives every call of the recording host, in order.
class IHostCallSink {
public:
    virtual void OnCall(const HostCall& call) = 0;

protected:
    ~IHostCallSink() = default;
};
