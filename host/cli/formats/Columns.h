// The columns of the row formats, in the order they show them, each described
// once: its name, its label and unit in the table, what it holds, for a number
// the measure it shows, and what it means.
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

// Where the table shows a column: the file and its device in each file's
// heading; the values most files hold as columns of their own where the
// terminal has room for them, else, as the rest always, as labelled details
// at the end of the line ("back-sight B", "X 5432187.456 m").
enum class TablePlace : std::uint8_t { Heading, Column, Detail };

struct ColumnInfo {
    Column column;
    const char* name;  // in CSV headers and JSON keys
    const char* label; // in the table: a column's heading, with the unit after it, or a detail's label
    const char* unit;  // "°", "m", or empty: the table's heading shows it, a length's detail too
    ColumnValue value;
    std::optional<Measure> measure; // the measure a number column shows
    TablePlace place;
    const char* meaning; // what it is and where the record holds it, as --help says
};

namespace ColumnTable {
using enum Column;
using V = ColumnValue;
using M = Measure;
using P = TablePlace;

// column, name, label, unit, value, measure, place in the table, meaning
inline constexpr ColumnInfo kColumns[] = {
    {File, "file", "File", "", V::Text, {}, P::Heading, "the data file"},
    {Device, "device", "instrument", "", V::Text, {}, P::Heading, "the instrument that read it: 3TA5 or 4TA5"},
    {Record, "record", "Rec.", "", V::Index, {}, P::Column, "the record's index in the file, from 0"},
    {Kind, "kind", "Kind", "", V::Text, {}, P::Column, "job, station or point"},
    {Name, "name", "Name", "", V::Text, {}, P::Column, "the station or point named in word 1"},
    {Code, "code", "Code", "", V::Text, {}, P::Column, "its code, word 2"},
    {Date, "date", "date", "", V::Date, {}, P::Detail, "the job's date, YYYY-MM-DD: job word 3 (DDMMYY)"},
    {Backsight, "backsight", "back-sight", "", V::Text, {}, P::Detail, "the back-sight point: job word 4"},
    {X, "x", "X", "m", V::Length, M::X, P::Column, "coordinate of a station or point"},
    {Y, "y", "Y", "m", V::Length, M::Y, P::Column, "coordinate of a station or point"},
    {Z, "z", "Z", "m", V::Length, M::Z, P::Column, "coordinate of a station or point"},
    {HorizontalAngle, "horizontal_angle", "Hz", "°", V::Angle, M::HorizontalAngle, P::Column,
     "an observation's first angle; a back-sight's is its orientation"},
    {VerticalAngle, "vertical_angle", "V", "°", V::Angle, M::VerticalAngle, P::Column, "an observation's second angle"},
    {AngleMode, "angle_mode", "mode", "", V::Flag, {}, P::Detail,
     "a flag in the type word: yes for 3TA5 character 3 '0', 4TA5 '2'"},
    {Distance, "distance", "Dist.", "m", V::Length, M::Distance, P::Column, "an observation's distance"},
    {DistanceA, "distance_a", "dist. A", "m", V::Length, M::DistanceA, P::Detail,
     "the first distance of a variant-3 observation"},
    {DistanceB, "distance_b", "dist. B", "m", V::Length, M::DistanceB, P::Detail,
     "the second distance of a variant-3 observation"},
    {Height, "height", "h", "m", V::Length, M::Height, P::Column,
     "a height an observation (or a 3TA5 station) gives"},
    {OrientationAngle, "orientation_angle", "orientation", "°", V::Angle, M::OrientationAngle, P::Detail,
     "the back-sight's angle: job word 5"},
    {StationHeight, "station_height", "station height", "m", V::Length, M::StationHeight, P::Detail,
     "the job's height: job word 6"},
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
