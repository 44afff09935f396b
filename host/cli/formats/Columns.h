// The columns of the row formats, in the order they show them, each described
// once: its name, its heading in the table, what it holds and, for a number,
// the measure it shows.
#pragma once

#include "host/HostOps.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

enum class Column : std::uint8_t {
    File,
    Device,
    Record,
    Kind,
    Name,
    Code,
    Date,
    Backsight,
    X,
    Y,
    Z,
    HorizontalAngle,
    VerticalAngle,
    AngleMode,
    Distance,
    DistanceA,
    DistanceB,
    Height,
    OrientationAngle,
    StationHeight,
    Count, // not a column: the number of columns
};

// What a column holds, which decides how the table writes it.
enum class ColumnValue : std::uint8_t { Index, Text, Date, Flag, Angle, Length };

struct ColumnInfo {
    Column column;
    const char* name;    // in CSV headers and JSON keys
    const char* heading; // in the table; none for the file and its device, which head each file's table
    ColumnValue value;
    std::optional<Measure> measure; // the measure a number column shows
};

namespace ColumnTable {
using enum Column;
using V = ColumnValue;
using M = Measure;

// column, name, table heading, value, measure
inline constexpr ColumnInfo kColumns[] = {
    {File, "file", nullptr, V::Text, {}},
    {Device, "device", nullptr, V::Text, {}},
    {Record, "record", "Record", V::Index, {}},
    {Kind, "kind", "Kind", V::Text, {}},
    {Name, "name", "Name", V::Text, {}},
    {Code, "code", "Code", V::Text, {}},
    {Date, "date", "Date", V::Date, {}},
    {Backsight, "backsight", "Back-sight", V::Text, {}},
    {X, "x", "X (m)", V::Length, M::X},
    {Y, "y", "Y (m)", V::Length, M::Y},
    {Z, "z", "Z (m)", V::Length, M::Z},
    {HorizontalAngle, "horizontal_angle", "Hz angle (°)", V::Angle, M::HorizontalAngle},
    {VerticalAngle, "vertical_angle", "V angle (°)", V::Angle, M::VerticalAngle},
    {AngleMode, "angle_mode", "Mode", V::Flag, {}},
    {Distance, "distance", "Dist. (m)", V::Length, M::Distance},
    {DistanceA, "distance_a", "Dist. A (m)", V::Length, M::DistanceA},
    {DistanceB, "distance_b", "Dist. B (m)", V::Length, M::DistanceB},
    {Height, "height", "Height (m)", V::Length, M::Height},
    {OrientationAngle, "orientation_angle", "Orient. (°)", V::Angle, M::OrientationAngle},
    {StationHeight, "station_height", "St. h. (m)", V::Length, M::StationHeight},
};
} // namespace ColumnTable

using ColumnTable::kColumns;

inline constexpr std::size_t kColumnCount = std::size(kColumns);
// A row keeps one value of each measure a column shows.
inline constexpr std::size_t kMeasureCount =
    std::ranges::count_if(kColumns, [](const ColumnInfo& column) { return column.measure.has_value(); });

constexpr const ColumnInfo& Describe(Column column)
{
    return kColumns[static_cast<std::size_t>(column)];
}

// The file and its device come first: CSV writes their fields once per file,
// JSON once in each file's object, and the other columns row by row.
inline constexpr std::size_t kFileColumnCount = 2;
inline constexpr std::span<const ColumnInfo> kRecordColumns = std::span(kColumns).subspan(kFileColumnCount);

namespace ColumnTable {
constexpr bool EachEntryAtItsColumn()
{
    for (std::size_t i = 0; i < kColumnCount; ++i)
        if (static_cast<std::size_t>(kColumns[i].column) != i)
            return false;
    return true;
}

// The measures shown number 0 to kMeasureCount - 1, each in one column, so
// that they index a row's values.
constexpr bool EachMeasureInOneColumn()
{
    std::size_t columnsOf[kMeasureCount] = {};
    for (const ColumnInfo& column : kColumns) {
        if (!column.measure)
            continue;
        const auto index = static_cast<std::size_t>(*column.measure);
        if (index >= kMeasureCount || columnsOf[index]++ > 0)
            return false;
    }
    return true;
}

// Whatever a call sends has a column to be shown in.
constexpr bool EachSetterShown()
{
    return std::ranges::all_of(kHostOps, [](const HostOpInfo& op) {
        return !op.measure || static_cast<std::size_t>(*op.measure) < kMeasureCount;
    });
}

static_assert(kColumnCount == static_cast<std::size_t>(Column::Count), "every column has its entry");
static_assert(EachEntryAtItsColumn(), "each column's entry stands at the column's place");
static_assert(kColumns[0].column == Column::File && kColumns[1].column == Column::Device,
              "the file and its device come first");
static_assert(EachMeasureInOneColumn(), "each measure shown in one column");
static_assert(EachSetterShown(), "each measure a call sends shown in a column");
} // namespace ColumnTable
