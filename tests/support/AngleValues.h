// Angle values as the recording host's converters compute them, in degrees.
#pragma once

constexpr double Dms(double degrees, double minutes, double seconds)
{
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

constexpr double GonAsDegrees(double gon)
{
    return gon * 0.9;
}
