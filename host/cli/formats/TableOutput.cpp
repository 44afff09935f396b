#include "host/cli/formats/TableOutput.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/cli/formats/TableCells.h"
#include "host/recording/SafeText.h"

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

// The columns the table shows as columns, in order.
constexpr std::size_t kTableColumnCount =
    std::ranges::count_if(kColumns, [](const ColumnInfo& column) { return column.place == TablePlace::Column; });
constexpr auto kTableColumns = [] {
    std::array<const ColumnInfo*, kTableColumnCount> shown{};
    std::size_t k = 0;
    for (const ColumnInfo& column : kColumns)
        if (column.place == TablePlace::Column)
            shown[k++] = &column;
    return shown;
}();
// The grid's last cell holds a row's details.
constexpr std::size_t kDetailsCell = kTableColumnCount;

constexpr std::size_t kLineWidth = 80;
constexpr std::string_view kGap = "  ";
// Between the details of a row as they are kept: a character that the
// escaped texts never hold.
constexpr char kDetailSeparator = '\x1f';
constexpr std::size_t kFirstValueColumn = 4; // after the record, kind, name and code

// "label value" with the value's unit: a detail's length is in metres;
// angles carry their own units, and a column's heading its unit.
void AppendDetail(std::string& details, const ColumnInfo& column, std::string_view value)
{
    if (!details.empty())
        details += kDetailSeparator;
    details.append(column.heading).append(" ").append(value);
    if (column.place == TablePlace::Detail && column.value == ColumnValue::Length)
        details += " m";
}

// Ends the line just written, of this width, with the row's details,
// comma-separated, and goes on to lines of their own, indented to the first
// value column, where the next detail would pass the 80th column.
void AppendDetails(std::string& out, std::size_t width, std::string_view details, std::size_t indent)
{
    out.pop_back(); // the line's end
    bool first = true;
    for (std::size_t begin = 0; begin <= details.size();) {
        const std::size_t end = std::min(details.find(kDetailSeparator, begin), details.size());
        const std::string_view item = details.substr(begin, end - begin);
        const std::string_view lead = first ? kGap : std::string_view(", ");
        if (!first && width + lead.size() + DisplayWidth(item) > kLineWidth) {
            out.append(",\n").append(indent, ' ');
            width = indent;
        } else {
            out.append(lead);
            width += lead.size();
        }
        out.append(item);
        width += DisplayWidth(item);
        first = false;
        begin = end + 1;
    }
    out += '\n';
}

} // namespace

CTableOutput::CTableOutput(COutputBuffer& out)
    : m_out(out), m_grid(kTableColumnCount + 1), m_cells(kTableColumnCount + 1)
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
        m_cells[k].clear();
        AppendTableCellText(m_cells[k], column, CellOf(row, column));
    }
    std::string& details = m_cells[kDetailsCell];
    details.clear();
    for (const ColumnInfo& column : kColumns) {
        if (column.place != TablePlace::Detail)
            continue;
        m_detail.clear();
        AppendTableCellText(m_detail, column.column, CellOf(row, column.column));
        if (!m_detail.empty())
            AppendDetail(details, column, m_detail);
    }
    if (m_streaming) {
        WriteStreamedRow();
        return;
    }
    if (m_grid.Empty())
        AddHeading();
    for (std::size_t k = 0; k <= kTableColumnCount; ++k) {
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
        AppendGrid(ShownColumns());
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
    m_grid.Add("");
}

void CTableOutput::WritePreview()
{
    m_shown = ShownColumns();
    m_widths = m_grid.Widths();
    m_valuesIndent = ValuesIndent();
    AppendGrid(m_shown);
    m_grid.Clear();
    m_streaming = true;
    m_out.Commit();
}

// A value in a column the first rows left out joins the details.
void CTableOutput::WriteStreamedRow()
{
    std::string late;
    for (std::size_t k = 0; k < kTableColumnCount; ++k)
        if (!m_columnUsed[k] && !m_cells[k].empty())
            AppendDetail(late, *kTableColumns[k], m_cells[k]);
    if (!late.empty())
        m_cells[kDetailsCell] = m_cells[kDetailsCell].empty() ? late : late + kDetailSeparator + m_cells[kDetailsCell];
    std::string& text = m_out.Text();
    std::array<std::string_view, kTableColumnCount + 1> cells;
    std::copy(m_cells.begin(), m_cells.end(), cells.begin());
    const std::size_t width = AppendGridLine(text, cells, m_shown, m_widths);
    if (!m_cells[kDetailsCell].empty())
        AppendDetails(text, width, m_cells[kDetailsCell], m_valuesIndent);
    m_out.Commit();
}

void CTableOutput::AppendGrid(const std::vector<GridColumn>& columns)
{
    std::string& text = m_out.Text();
    const std::size_t indent = ValuesIndent();
    std::array<std::string_view, kTableColumnCount + 1> cells;
    for (std::size_t row = 0; row < m_grid.Rows(); ++row) {
        for (std::size_t k = 0; k < cells.size(); ++k)
            cells[k] = m_grid.Cell(row, k);
        const std::size_t width = AppendGridLine(text, cells, columns, m_grid.Widths());
        if (const std::string_view details = m_grid.Cell(row, kDetailsCell); !details.empty())
            AppendDetails(text, width, details, indent);
    }
}

// Where the first value column of the rows held begins: the details' lines
// start there.
std::size_t CTableOutput::ValuesIndent() const
{
    std::size_t indent = 0;
    for (const GridColumn& column : ShownColumns())
        if (column.index < kFirstValueColumn)
            indent += m_grid.Widths()[column.index] + kGap.size();
    return indent;
}

std::vector<GridColumn> CTableOutput::ShownColumns() const
{
    std::vector<GridColumn> shown;
    for (std::size_t k = 0; k < kTableColumnCount; ++k)
        if (m_columnUsed[k])
            shown.push_back({k, AlignOf(kTableColumns[k]->value)});
    return shown;
}
