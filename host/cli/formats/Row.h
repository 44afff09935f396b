// One row of an import as the row formats show it: a station, an orientation
// or an observed point, with the values the plug-in sent for it.
#pragma once

#include "host/HostOps.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Unnamed: values that arrived before anything in the file was named.
enum class RowKind : std::uint8_t { Unnamed, Station, Orientation, Point };

inline constexpr std::size_t kMeasureCount = 10;

struct Row {
    std::wstring_view file;
    int record = -1; // the record being parsed when the row began
    RowKind kind = RowKind::Unnamed;
    std::wstring name;
    std::wstring code; // empty: not sent
    std::wstring date; // YYYYMMDD; empty: not sent
    std::optional<bool> angleMode;
    std::array<std::optional<double>, kMeasureCount> measures;

    // Begins a new row in this object, keeping the capacity of its texts.
    void Begin(std::wstring_view rowFile, int rowRecord, RowKind rowKind, std::wstring_view rowName);
    std::optional<double>& operator[](Measure measure) { return measures[static_cast<std::size_t>(measure)]; }
};

// The columns of a row, in the order the formats show them.
enum class Column : std::uint8_t {
    File,
    Record,
    Kind,
    Name,
    Code,
    Date,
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
    StationHeight,
};
inline constexpr std::size_t kColumnCount = 17;

// The column's name in CSV headers and JSON keys.
const char* ColumnName(Column column);

// What a row holds in one column: nothing (not sent), a record index, a
// text, a number (metres or decimal degrees) or a flag.
using Cell = std::variant<std::monostate, int, std::wstring_view, double, bool>;
Cell CellOf(const Row& row, Column column);

bool IsAngleColumn(Column column);
