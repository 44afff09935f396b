// Which value each word of a record holds, by instrument, record type and
// observation variant: the words the plug-in's parsers read, in the places
// they read them. The host names a word the converters refuse by it, since a
// refused value reaches no setter that would name it.
#pragma once

#include "resources/Instruments.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace DeviceType {

enum class WordField : std::uint8_t {
    None, // a word the plug-in does not read
    Type,
    Name, // the station's or the point's
    Code,
    Date,
    Backsight,
    X,
    Y,
    Z,
    HorizontalAngle,
    VerticalAngle,
    Distance,
    DistanceA,
    DistanceB,
    Height, // a station's or a target's height
    OrientationAngle,
    StationHeight,
};

namespace RecordLayouts {
using enum WordField;
using Layout = std::span<const WordField>;

inline constexpr WordField kJob[] = {Type, Name, Code, Date, Backsight, OrientationAngle, StationHeight};

inline constexpr WordField kStation3TA5[] = {Type, Name, Code, X, Y, Z, Height};
inline constexpr WordField kStation4TA5[] = {Type, Name, Code, X, Y, Z};

// Observations by variant, '0' to '3'.
inline constexpr WordField kPolar3TA5[] = {Type, Name, Code, Distance, HorizontalAngle, VerticalAngle, Height};
inline constexpr WordField kCoordinates3TA5[] = {Type, Name, Code, X, Y, Z, Height};
inline constexpr WordField kTwoDistances3TA5[]
    = {Type, Name, Code, DistanceA, HorizontalAngle, VerticalAngle, DistanceB};
inline constexpr std::array<Layout, 4> kObservations3TA5
    = {kPolar3TA5, kCoordinates3TA5, kPolar3TA5, kTwoDistances3TA5};

inline constexpr WordField kAngles4TA5[] = {Type, Name, Code, HorizontalAngle, VerticalAngle, Height};
inline constexpr WordField kAnglesDistance4TA5[] = {Type, Name, Code, HorizontalAngle, VerticalAngle, Distance, Height};
inline constexpr WordField kCoordinates4TA5[] = {Type, Name, Code, X, Y, Z, HorizontalAngle, VerticalAngle, Distance};
inline constexpr WordField kTwoDistances4TA5[]
    = {Type, Name, Code, DistanceA, DistanceB, HorizontalAngle, VerticalAngle, Distance, Height};
inline constexpr std::array<Layout, 4> kObservations4TA5
    = {kAngles4TA5, kAnglesDistance4TA5, kCoordinates4TA5, kTwoDistances4TA5};

constexpr Layout Of(int deviceType, wchar_t typeDigit, wchar_t variant)
{
    const bool is3TA5 = Is3TA5(deviceType);
    switch (typeDigit) {
    case kJobRecord: return kJob;
    case kStationRecord: return is3TA5 ? Layout(kStation3TA5) : Layout(kStation4TA5);
    case kObservationRecord: {
        const std::size_t at = kObservationVariants.find(variant);
        if (at == std::wstring_view::npos)
            return {};
        return is3TA5 ? kObservations3TA5[at] : kObservations4TA5[at];
    }
    default: return {};
    }
}
} // namespace RecordLayouts

// The value word `word` of a record of the given type holds, as the plug-in
// reads the device type (every type but the 3TA5's as the 4TA5).
constexpr WordField FieldOfWord(int deviceType, wchar_t typeDigit, wchar_t variant, std::size_t word)
{
    const RecordLayouts::Layout layout = RecordLayouts::Of(deviceType, typeDigit, variant);
    return word < layout.size() ? layout[word] : WordField::None;
}

} // namespace DeviceType
