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
    // The same for a row whose texts and values were never set.
    void Begin(int rowRecord, RowKind rowKind)
    {
        record = rowRecord;
        kind = rowKind;
    }
    // The plug-in's YYYYMMDD as every format writes a date: YYYY-MM-DD.
    void SetDate(std::wstring_view sent);
    std::optional<double>& operator[](Measure measure) { return measures[static_cast<std::size_t>(measure)]; }
};

// What a row holds in one column: nothing (not sent), a record index, a
// text, a number (metres or decimal degrees) or a flag.
using Cell = std::variant<std::monostate, int, std::wstring_view, double, bool>;

namespace RowCells {
inline Cell KindCell(RowKind kind)
{
    switch (kind) {
    case RowKind::Job: return std::wstring_view(L"job");
    case RowKind::Station: return std::wstring_view(L"station");
    case RowKind::Point: return std::wstring_view(L"point");
    case RowKind::Unnamed: break;
    }
    return {};
}

inline Cell TextCell(const std::wstring& text)
{
    if (text.empty())
        return {};
    return std::wstring_view(text);
}

} // namespace RowCells

// Inline: the table asks for every column of every row.
inline Cell CellOf(const Row& row, Column column)
{
    if (const auto measure = Describe(column).measure) {
        const std::optional<double>& value = row.measures[static_cast<std::size_t>(*measure)];
        return value ? Cell(*value) : Cell();
    }
    switch (column) {
    case Column::File: return row.file;
    case Column::Device: return row.device;
    case Column::Record: return row.record;
    case Column::Kind: return RowCells::KindCell(row.kind);
    case Column::Name: return row.kind == RowKind::Unnamed ? Cell() : Cell(std::wstring_view(row.name));
    case Column::Code: return RowCells::TextCell(row.code);
    case Column::Date: return RowCells::TextCell(row.date);
    case Column::Backsight: return RowCells::TextCell(row.backsight);
    case Column::AngleMode: return row.angleMode ? Cell(*row.angleMode) : Cell();
    default: return {};
    }
}

