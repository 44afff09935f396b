// One row of an import as the row formats show it: a job record, a station or
// an observed point, with the values the plug-in sent for it in one record.
#pragma once

#include "host/cli/formats/Columns.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Unnamed: values of a record that named nothing.
enum class RowKind : std::uint8_t { Unnamed, Job, Station, Point };

struct Row {
    std::wstring_view file;
    std::wstring_view device;
    int record = -1; // the record whose calls made the row
    RowKind kind = RowKind::Unnamed;
    std::wstring name;
    std::wstring code; // empty: not sent
    std::wstring date; // YYYY-MM-DD, or the text sent where it is not 8 digits; empty: not sent
    std::wstring backsight; // empty: not sent
    std::optional<bool> angleMode;
    std::array<std::optional<double>, kMeasureCount> measures;

    // Begins a new row in this object, keeping the capacity of its texts.
    void Begin(int rowRecord, RowKind rowKind, std::wstring_view rowName);
    // The plug-in's YYYYMMDD as every format writes a date: YYYY-MM-DD.
    void SetDate(std::wstring_view sent);
    std::optional<double>& operator[](Measure measure) { return measures[static_cast<std::size_t>(measure)]; }
};

// What a row holds in one column: nothing (not sent), a record index, a
// text, a number (metres or decimal degrees) or a flag.
using Cell = std::variant<std::monostate, int, std::wstring_view, double, bool>;
Cell CellOf(const Row& row, Column column);
