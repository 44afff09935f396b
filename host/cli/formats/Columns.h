// The columns of the row formats, in the order they show them, each described
// once: its name, its heading in the table, what it holds and, for a number,
// the measure it shows.
#pragma once

#include "host/recording/HostOps.h"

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

// Where the table shows a column: the few that most rows fill as columns of
// their own, so that the table fits an 80-column terminal; the rest as
// details at the end of the line ("back-sight B", "X 5432187.456 m"); the
// file and its device in each file's heading.
enum class TablePlace : std::uint8_t { Heading, Column, Detail };

struct ColumnInfo {
    Column column;
    const char* name;    // in CSV headers and JSON keys
    const char* heading; // in the table: a column's heading (with its unit) or a detail's label
    ColumnValue value;
    std::optional<Measure> measure; // the measure a number column shows
    TablePlace place;
};

namespace ColumnTable {
using enum Column;
using V = ColumnValue;
using M = Measure;
using P = TablePlace;

// column, name, table heading or label, value, measure, place in the table
inline constexpr ColumnInfo kColumns[] = {
    {File, "file", nullptr, V::Text, {}, P::Heading},
    {Device, "device", nullptr, V::Text, {}, P::Heading},
    {Record, "record", "Rec.", V::Index, {}, P::Column},
    {Kind, "kind", "Kind", V::Text, {}, P::Column},
    {Name, "name", "Name", V::Text, {}, P::Column},
    {Code, "code", "Code", V::Text, {}, P::Column},
    {Date, "date", "date", V::Date, {}, P::Detail},
    {Backsight, "backsight", "back-sight", V::Text, {}, P::Detail},
    {X, "x", "X", V::Length, M::X, P::Detail},
    {Y, "y", "Y", V::Length, M::Y, P::Detail},
    {Z, "z", "Z", V::Length, M::Z, P::Detail},
    {HorizontalAngle, "horizontal_angle", "Hz (°)", V::Angle, M::HorizontalAngle, P::Column},
    {VerticalAngle, "vertical_angle", "V (°)", V::Angle, M::VerticalAngle, P::Column},
    {AngleMode, "angle_mode", "mode", V::Flag, {}, P::Detail},
    {Distance, "distance", "Dist. (m)", V::Length, M::Distance, P::Column},
    {DistanceA, "distance_a", "dist. A", V::Length, M::DistanceA, P::Detail},
    {DistanceB, "distance_b", "dist. B", V::Length, M::DistanceB, P::Detail},
    {Height, "height", "h (m)", V::Length, M::Height, P::Column},
    {OrientationAngle, "orientation_angle", "orientation", V::Angle, M::OrientationAngle, P::Detail},
    {StationHeight, "station_height", "station height", V::Length, M::StationHeight, P::Detail},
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
