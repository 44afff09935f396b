#include "host/cli/formats/Row.h"

namespace {

constexpr const char* kColumnNames[kColumnCount] = {
    "file", "record", "kind", "name", "code", "date", "x", "y", "z", "horizontal_angle",
    "vertical_angle", "angle_mode", "distance", "distance_a", "distance_b", "height",
    "station_height",
};

std::optional<Measure> MeasureOf(Column column)
{
    switch (column) {
    case Column::X: return Measure::X;
    case Column::Y: return Measure::Y;
    case Column::Z: return Measure::Z;
    case Column::HorizontalAngle: return Measure::HorizontalAngle;
    case Column::VerticalAngle: return Measure::VerticalAngle;
    case Column::Distance: return Measure::Distance;
    case Column::DistanceA: return Measure::DistanceA;
    case Column::DistanceB: return Measure::DistanceB;
    case Column::Height: return Measure::Height;
    case Column::StationHeight: return Measure::StationHeight;
    default: return std::nullopt;
    }
}

Cell KindCell(RowKind kind)
{
    switch (kind) {
    case RowKind::Station: return std::wstring_view(L"station");
    case RowKind::Orientation: return std::wstring_view(L"orientation");
    case RowKind::Point: return std::wstring_view(L"point");
    case RowKind::Unnamed: break;
    }
    return {};
}

Cell TextCell(const std::wstring& text)
{
    if (text.empty())
        return {};
    return std::wstring_view(text);
}

} // namespace

void Row::Begin(std::wstring_view rowFile, int rowRecord, RowKind rowKind, std::wstring_view rowName)
{
    file = rowFile;
    record = rowRecord;
    kind = rowKind;
    name.assign(rowName);
    code.clear();
    date.clear();
    angleMode.reset();
    measures.fill(std::nullopt);
}

const char* ColumnName(Column column)
{
    return kColumnNames[static_cast<std::size_t>(column)];
}

Cell CellOf(const Row& row, Column column)
{
    if (const auto measure = MeasureOf(column)) {
        const std::optional<double>& value = row.measures[static_cast<std::size_t>(*measure)];
        return value ? Cell(*value) : Cell();
    }
    switch (column) {
    case Column::File: return row.file;
    case Column::Record: return row.record;
    case Column::Kind: return KindCell(row.kind);
    case Column::Name: return row.kind == RowKind::Unnamed ? Cell() : Cell(std::wstring_view(row.name));
    case Column::Code: return TextCell(row.code);
    case Column::Date: return TextCell(row.date);
    case Column::AngleMode: return row.angleMode ? Cell(*row.angleMode) : Cell();
    default: return {};
    }
}

bool IsAngleColumn(Column column)
{
    return column == Column::HorizontalAngle || column == Column::VerticalAngle;
}
