// The values a surveyor's instrument can measure: horizontal angles from 0 to
// 360 degrees, vertical angles of at most 360 either way (an angle of
// elevation below the horizon is negative), distances of no less than
// nothing. Others are reported as they are, with a warning.
#pragma once

#include "host/recording/HostOps.h"

#include <optional>
#include <string>

enum class ValueRange : std::uint8_t { Any, Angle, VerticalAngle, Distance };

constexpr ValueRange RangeOf(Measure measure)
{
    switch (measure) {
    case Measure::HorizontalAngle:
    case Measure::OrientationAngle: return ValueRange::Angle;
    case Measure::VerticalAngle: return ValueRange::VerticalAngle;
    case Measure::Distance:
    case Measure::DistanceA:
    case Measure::DistanceB: return ValueRange::Distance;
    default: return ValueRange::Any;
    }
}

constexpr bool IsInRange(ValueRange range, double value)
{
    switch (range) {
    case ValueRange::Angle: return value >= 0.0 && value <= 360.0;
    case ValueRange::VerticalAngle: return value >= -360.0 && value <= 360.0;
    case ValueRange::Distance: return value >= 0.0;
    case ValueRange::Any: break;
    }
    return true;
}
