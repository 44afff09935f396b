#include "host/cli/formats/TableOutput.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/cli/formats/TableCells.h"
#include "host/cli/formats/VisibleText.h"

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

CTableOutput::CTableOutput(COutputBuffer& out) : m_out(out), m_grid(kTableColumnCount), m_cells(kTableColumnCount)
{
}

void CTableOutput::BeginFile(const FileReport& report)
{
    std::string& text = m_out.Text();
    text.append("File: ").append(VisibleText(report.path));
    text.append(" (").append(VisibleText(report.device)).append(")\n");
    m_out.Commit();
}

void CTableOutput::WriteRow(const Row& row)
{
    for (std::size_t k = 0; k < kTableColumnCount; ++k) {
        const Column column = kTableColumns[k]->column;
        m_cells[k] = TableCellText(column, CellOf(row, column));
    }
    if (m_streaming) {
        WriteStreamedRow();
        return;
    }
    if (m_grid.Empty())
        AddHeading();
    for (std::size_t k = 0; k < kTableColumnCount; ++k) {
        m_columnUsed[k] = m_columnUsed[k] || !m_cells[k].empty();
        m_grid.Add(m_cells[k]);
    }
    if (++m_previewRows == kPreviewRows)
        WritePreview();
}

void CTableOutput::EndFile(const FileReport&)
{
    std::string& text = m_out.Text();
    if (m_grid.Empty() && !m_streaming)
        text += "(no rows)\n";
    else if (!m_streaming)
        m_grid.AppendLines(text, ShownColumns());
    text += '\n';
    m_grid.Clear();
    m_columnUsed.fill(false);
    m_previewRows = 0;
    m_streaming = false;
    m_out.Commit();
}

void CTableOutput::AddHeading()
{
    for (const ColumnInfo* column : kTableColumns)
        m_grid.Add(column->heading);
}

void CTableOutput::WritePreview()
{
    m_shown = ShownColumns();
    m_widths = m_grid.Widths();
    m_grid.AppendLines(m_out.Text(), m_shown);
    m_grid.Clear();
    m_streaming = true;
    m_out.Commit();
}

void CTableOutput::WriteStreamedRow()
{
    std::string& text = m_out.Text();
    AppendGridLine(text, [this](std::size_t k) { return std::string_view(m_cells[k]); }, m_shown, m_widths);
    for (std::size_t k = 0; k < kTableColumnCount; ++k) {
        if (m_columnUsed[k] || m_cells[k].empty())
            continue;
        text.insert(text.size() - 1, "  " + std::string(kTableColumns[k]->heading) + " " + m_cells[k]);
    }
    m_out.Commit();
}

std::vector<GridColumn> CTableOutput::ShownColumns() const
{
    std::vector<GridColumn> shown;
    for (std::size_t k = 0; k < kTableColumnCount; ++k)
        if (m_columnUsed[k])
            shown.push_back({k, AlignOf(kTableColumns[k]->value)});
    return shown;
}
