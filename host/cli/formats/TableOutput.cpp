#include "host/cli/formats/TableOutput.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/cli/formats/TableCells.h"
#include "host/cli/formats/VisibleText.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <array>

namespace {

// Numbers are aligned right, words left.
Align AlignOf(ColumnValue value)
{
    switch (value) {
    case ColumnValue::Index:
    case ColumnValue::Angle:
    case ColumnValue::Length: return Align::Right;
    case ColumnValue::Text:
    case ColumnValue::Date:
    case ColumnValue::Flag: break;
    }
    return Align::Left;
}

// The columns with a heading, in order.
constexpr std::size_t kTableColumnCount =
    std::ranges::count_if(kColumns, [](const ColumnInfo& column) { return column.heading != nullptr; });
constexpr auto kTableColumns = [] {
    std::array<const ColumnInfo*, kTableColumnCount> shown{};
    std::size_t k = 0;
    for (const ColumnInfo& column : kColumns)
        if (column.heading)
            shown[k++] = &column;
    return shown;
}();

} // namespace

CTableOutput::CTableOutput(COutputBuffer& out) : m_out(out), m_grid(kTableColumnCount) {}

void CTableOutput::WriteRow(const Row& row)
{
    if (m_grid.Empty())
        AddHeading();
    for (std::size_t k = 0; k < kTableColumnCount; ++k) {
        const Column column = kTableColumns[k]->column;
        const std::string text = TableCellText(column, CellOf(row, column));
        m_columnUsed[k] = m_columnUsed[k] || !text.empty();
        m_grid.Add(text);
    }
}

void CTableOutput::EndFile(const FileReport& report)
{
    std::string& text = m_out.Text();
    text.append("File: ").append(VisibleText(report.path));
    text.append(" (").append(VisibleText(report.device)).append(")\n");
    if (m_grid.Empty())
        text += "(no rows)\n";
    else
        m_grid.AppendLines(text, ShownColumns());
    text += '\n';
    m_grid.Clear();
    m_columnUsed.fill(false);
    m_out.Commit();
}

void CTableOutput::AddHeading()
{
    for (const ColumnInfo* column : kTableColumns)
        m_grid.Add(column->heading);
}

std::vector<GridColumn> CTableOutput::ShownColumns() const
{
    std::vector<GridColumn> shown;
    for (std::size_t k = 0; k < kTableColumnCount; ++k)
        if (m_columnUsed[k])
            shown.push_back({k, AlignOf(kTableColumns[k]->value)});
    return shown;
}
