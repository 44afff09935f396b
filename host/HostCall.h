// One call the plug-in made on the host, as the recording host reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class HostOp : std::uint8_t {
    // Calls on the import target.
    GetConverterProvider,
    SetCurrentFile,
    SetCurrentRecord,
    ReportError,
    SetProgress,
    SetX,
    SetY,
    SetZ,
    SetOrientation,
    SetOrientationAngle,
    SetCode,
    SetStationName,
    SetBacksightName,
    SetDate,
    SetStationHeight,
    SetPointName,
    SetVerticalAngle,
    SetHorizontalAngle,
    SetHeight,
    SetDistance,
    SetAngleMode,
    SetDistanceA,
    SetDistanceB,
    // Calls on host objects: the provider and its converters.
    GetAngleConverter,
    GetDistanceConverter,
    Convert,
    AddRef,
    Release, // the last
};
inline constexpr std::size_t kHostOpCount = static_cast<std::size_t>(HostOp::Release) + 1;

// What a call's arguments are.
enum class HostArgs : std::uint8_t { None, Text, TwoTexts, Integer, Float, Double, Bool };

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

const char* OpName(HostOp op);
HostArgs ArgsOf(HostOp op);
// Whether a call reports an object id, and whether a result.
bool HasId(HostOp op);
bool HasResult(HostOp op);

// Receives every call of the recording host, in order.
class IHostCallSink {
public:
    virtual void OnCall(const HostCall& call) = 0;

protected:
    ~IHostCallSink() = default;
};
