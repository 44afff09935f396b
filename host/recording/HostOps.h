// The calls the plug-in can make on the host, each described once: its name
// in the trace, its arguments, whether it reports an object id and a result,
// whether it is made on the import target or on a host object, and which
// measure a value setter sends.
#pragma once

#include "resources/RecordLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

// Named in no particular order: kHostOps says what each one is.
enum class HostOp : std::uint8_t {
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
    GetAngleConverter,
    GetDistanceConverter,
    Convert,
    AddRef,
    Release,
    Count, // not a call: the number of calls
};
inline constexpr std::size_t kHostOpCount = static_cast<std::size_t>(HostOp::Count);

// What a call's arguments are.
enum class HostArgs : std::uint8_t { None, Text, TwoTexts, Integer, Float, Double, Bool };

// What a value setter sends; a row of the output keeps one of each.
enum class Measure : std::uint8_t {
    X,
    Y,
    Z,
    HorizontalAngle,
    VerticalAngle,
    Distance,
    DistanceA,
    DistanceB,
    Height,
    OrientationAngle,
    StationHeight,
};

// A measure as the user reads its name, in the order of Measure.
inline constexpr const char* kMeasureNames[] = {
    "X", "Y", "Z", "horizontal angle", "vertical angle", "distance", "distance A", "distance B", "height",
    "orientation angle", "station height",
};
static_assert(std::size(kMeasureNames) == static_cast<std::size_t>(Measure::StationHeight) + 1);

constexpr const char* NameOf(Measure measure)
{
    return kMeasureNames[static_cast<std::size_t>(measure)];
}

// The measure a word of a record sends, for the fields converted into one.
constexpr std::optional<Measure> MeasureOf(DeviceType::WordField field)
{
    using enum DeviceType::WordField;
    switch (field) {
    case X: return Measure::X;
    case Y: return Measure::Y;
    case Z: return Measure::Z;
    case HorizontalAngle: return Measure::HorizontalAngle;
    case VerticalAngle: return Measure::VerticalAngle;
    case Distance: return Measure::Distance;
    case DistanceA: return Measure::DistanceA;
    case DistanceB: return Measure::DistanceB;
    case Height: return Measure::Height;
    case OrientationAngle: return Measure::OrientationAngle;
    case StationHeight: return Measure::StationHeight;
    default: return std::nullopt;
    }
}

// Whether a call is made on the import target or on a host object (the
// converter provider or a converter).
enum class HostCallee : std::uint8_t { Target, Object };

struct HostOpInfo {
    HostOp op;
    const char* name;
    HostArgs args;
    HostCallee callee;
    bool hasId;     // the host object concerned; the new one for the calls that make one
    bool hasResult; // Convert's success
    std::optional<Measure> measure;
};

namespace HostOpTable {
using enum HostOp;
using enum HostArgs;
using enum HostCallee;
using M = Measure;

// call, name, arguments, callee, id, result, measure
inline constexpr HostOpInfo kHostOps[] = {
    {GetConverterProvider, "GetConverterProvider", None, Target, true, false, {}},
    {SetCurrentFile, "SetCurrentFile", Text, Target, false, false, {}},
    {SetCurrentRecord, "SetCurrentRecord", Integer, Target, false, false, {}},
    {ReportError, "ReportError", Text, Target, false, false, {}},
    {SetProgress, "SetProgress", Float, Target, false, false, {}},
    {SetX, "SetX", Double, Target, false, false, M::X},
    {SetY, "SetY", Double, Target, false, false, M::Y},
    {SetZ, "SetZ", Double, Target, false, false, M::Z},
    {SetOrientation, "SetOrientation", TwoTexts, Target, false, false, {}},
    // An orientation's angle is the horizontal direction to its back-sight.
    {SetOrientationAngle, "SetOrientationAngle", Double, Target, false, false, M::OrientationAngle},
    {SetCode, "SetCode", Text, Target, false, false, {}},
    {SetStationName, "SetStationName", Text, Target, false, false, {}},
    {SetBacksightName, "SetBacksightName", Text, Target, false, false, {}},
    {SetDate, "SetDate", Text, Target, false, false, {}},
    {SetStationHeight, "SetStationHeight", Double, Target, false, false, M::StationHeight},
    {SetPointName, "SetPointName", Text, Target, false, false, {}},
    {SetVerticalAngle, "SetVerticalAngle", Double, Target, false, false, M::VerticalAngle},
    {SetHorizontalAngle, "SetHorizontalAngle", Double, Target, false, false, M::HorizontalAngle},
    {SetHeight, "SetHeight", Double, Target, false, false, M::Height},
    {SetDistance, "SetDistance", Double, Target, false, false, M::Distance},
    {SetAngleMode, "SetAngleMode", Bool, Target, false, false, {}},
    {SetDistanceA, "SetDistanceA", Double, Target, false, false, M::DistanceA},
    {SetDistanceB, "SetDistanceB", Double, Target, false, false, M::DistanceB},
    {GetAngleConverter, "GetAngleConverter", Integer, Object, true, false, {}},
    {GetDistanceConverter, "GetDistanceConverter", Integer, Object, true, false, {}},
    {Convert, "Convert", Text, Object, true, true, {}},
    {AddRef, "AddRef", None, Object, true, false, {}},
    {Release, "Release", None, Object, true, false, {}},
};

constexpr bool EachEntryAtItsOp()
{
    for (std::size_t i = 0; i < std::size(kHostOps); ++i)
        if (static_cast<std::size_t>(kHostOps[i].op) != i)
            return false;
    return true;
}
static_assert(std::size(kHostOps) == kHostOpCount, "every call has its entry");
static_assert(EachEntryAtItsOp(), "each call's entry stands at the call's place");
} // namespace HostOpTable

using HostOpTable::kHostOps;

constexpr const HostOpInfo& Describe(HostOp op)
{
    return kHostOps[static_cast<std::size_t>(op)];
}

// What a function says of each call, worked out at compile time, so that a
// path every call takes looks it up with one load.
template <class T>
struct PerHostOp {
    std::array<T, kHostOpCount> values{};

    constexpr T operator[](HostOp op) const { return values[static_cast<std::size_t>(op)]; }
};

template <class F>
constexpr auto TabulateHostOps(F of)
{
    PerHostOp<decltype(of(HostOp{}))> table;
    for (std::size_t op = 0; op < kHostOpCount; ++op)
        table.values[op] = of(static_cast<HostOp>(op));
    return table;
}
