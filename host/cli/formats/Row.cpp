#include "host/cli/formats/Row.h"

namespace {

Cell KindCell(RowKind kind)
{
    switch (kind) {
    case RowKind::Job: return std::wstring_view(L"job");
    case RowKind::Station: return std::wstring_view(L"station");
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

void Row::Begin(int rowRecord, RowKind rowKind, std::wstring_view rowName)
{
    record = rowRecord;
    kind = rowKind;
    name.assign(rowName);
    code.clear();
    date.clear();
    backsight.clear();
    angleMode.reset();
    measures.fill(std::nullopt);
}

void Row::SetDate(std::wstring_view sent)
{
    date.assign(sent);
    if (date.size() == 8 && date.find_first_not_of(L"0123456789") == std::wstring::npos)
        date.insert(6, 1, L'-').insert(4, 1, L'-');
}

Cell CellOf(const Row& row, Column column)
{
    if (const auto measure = Describe(column).measure) {
        const std::optional<double>& value = row.measures[static_cast<std::size_t>(*measure)];
        return value ? Cell(*value) : Cell();
    }
    switch (column) {
    case Column::File: return row.file;
    case Column::Device: return row.device;
    case Column::Record: return row.record;
    case Column::Kind: return KindCell(row.kind);
    case Column::Name: return row.kind == RowKind::Unnamed ? Cell() : Cell(std::wstring_view(row.name));
    case Column::Code: return TextCell(row.code);
    case Column::Date: return TextCell(row.date);
    case Column::Backsight: return TextCell(row.backsight);
    case Column::AngleMode: return row.angleMode ? Cell(*row.angleMode) : Cell();
    default: return {};
    }
}
