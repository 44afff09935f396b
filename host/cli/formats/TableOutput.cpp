#include "host/cli/formats/TableOutput.h"

#include "host/cli/console/LineWidth.h"
#include "host/cli/console/OutputBuffer.h"
#include "host/cli/formats/TableCells.h"
#include "host/recording/NumberText.h"
#include "host/recording/SafeText.h"

#include "resources/Instruments.h"

#include <algorithm>
#include <limits>

namespace {

// The columns a row holds, the file and its device left to the heading.
constexpr std::span<const ColumnInfo> kTableColumns = kRecordColumns;
constexpr std::size_t kCellCount = kTableColumns.size();

constexpr std::size_t CellOfColumn(Column column)
{
    return static_cast<std::size_t>(column) - kFileColumnCount;
}

constexpr std::string_view kGap = "  ";
constexpr std::string_view kDetailGap = ", ";
// The widest detail a line of its own must hold: a label and a length of a
// whole word's digits ("station height 999999999.999 m").
constexpr std::size_t kWidestDetail = 30;
// The widest kind ("station").
constexpr std::size_t kKindWidth = 7;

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

// The record, its kind and its name are shown whatever the width.
bool IsAlwaysShown(Column column)
{
    return column == Column::Record || column == Column::Kind || column == Column::Name;
}

std::string Heading(const ColumnInfo& column)
{
    std::string heading = column.label;
    if (*column.unit != '\0')
        heading.append(" (").append(column.unit).append(")");
    return heading;
}

// "label value", a length with its unit: an angle carries its own.
void AppendDetail(std::string& details, const ColumnInfo& column, std::string_view value)
{
    if (!details.empty())
        details += '\n';
    details.append(column.label).append(" ").append(value);
    if (column.value == ColumnValue::Length)
        details.append(" ").append(column.unit);
}

// The width of a line of these columns, 0 for one not shown.
std::size_t LineWidthOf(const std::vector<std::size_t>& widths)
{
    std::size_t width = 0;
    for (const std::size_t column : widths)
        if (column > 0)
            width += (width > 0 ? kGap.size() : 0) + column;
    return width;
}

std::size_t DigitCount(std::uintmax_t value)
{
    std::size_t digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// The width of the details, one a line of the text, written comma-separated.
std::size_t DetailsWidth(std::string_view details)
{
    std::size_t width = 0;
    for (std::size_t begin = 0; begin <= details.size();) {
        const std::size_t end = std::min(details.find('\n', begin), details.size());
        width += (begin > 0 ? kDetailGap.size() : 0) + DisplayWidth(details.substr(begin, end - begin));
        begin = end + 1;
    }
    return width;
}

// Ends the line just written, which holds used characters, with the
// details, one a line of the text, comma-separated. They follow the table's
// last column when all of them fit there, never under another column's
// heading; else they go on lines of their own, indented, a detail that would
// pass the line's end (its comma included) on to the next line, and one
// wider than such a line broken where it ends.
void AppendDetails(std::string& out, std::size_t used, std::size_t tableEnd, std::string_view details,
                   std::size_t indent, std::size_t lineWidth)
{
    out.pop_back(); // the line's end
    const std::size_t after = std::max(used, tableEnd) + kGap.size();
    const bool besideTheRow = after + DetailsWidth(details) <= lineWidth;
    out.append(besideTheRow ? after - used : 0, ' ');
    used = besideTheRow ? after : indent;
    if (!besideTheRow)
        out.append("\n").append(indent, ' ');
    for (std::size_t begin = 0; begin <= details.size();) {
        const std::size_t end = std::min(details.find('\n', begin), details.size());
        const std::string_view item = details.substr(begin, end - begin);
        const std::string_view lead = begin == 0 ? std::string_view() : kDetailGap;
        const std::size_t width = DisplayWidth(item);
        const std::size_t comma = end < details.size() ? 1 : 0; // after all but the last
        if (used + lead.size() + width + comma <= lineWidth) {
            out.append(lead).append(item);
            used += lead.size() + width;
        } else {
            out.append(",\n").append(indent, ' ');
            used = indent + width <= lineWidth ? (out.append(item), indent + width)
                                               : AppendWrapped(out, item, lineWidth, indent, indent);
        }
        begin = end + 1;
    }
    out += '\n';
}

} // namespace

CTableOutput::CTableOutput(COutputBuffer& out, std::size_t lineWidth)
    : m_out(out), m_lineWidth(lineWidth), m_grid(kCellCount), m_filled(kCellCount), m_cells(kCellCount)
{
}

void CTableOutput::BeginFile(const FileReport& report)
{
    m_report = &report;
}

void CTableOutput::WriteRow(const Row& row)
{
    for (std::size_t k = 0; k < kCellCount; ++k) {
        m_cells[k].clear();
        AppendTableCellText(m_cells[k], kTableColumns[k].column, CellOf(row, kTableColumns[k].column));
    }
    if (m_streaming) {
        std::array<std::string_view, kCellCount> cells;
        std::copy(m_cells.begin(), m_cells.end(), cells.begin());
        AppendLine(cells);
        m_out.Commit();
        return;
    }
    for (std::size_t k = 0; k < kCellCount; ++k) {
        m_filled[k] += m_cells[k].empty() ? 0 : 1;
        m_grid.Add(m_cells[k]);
    }
    if (++m_previewRows == kPreviewRows) {
        m_streaming = true;
        WritePreview();
        m_out.Commit();
    }
}

// A file's heading waits for its first line of rows or its end: a file that
// could not be opened is written without an instrument.
void CTableOutput::EndFile(const FileReport&)
{
    if (!m_streaming)
        WritePreview();
    m_out.Text() += '\n';
    m_grid.Clear();
    std::fill(m_filled.begin(), m_filled.end(), 0);
    m_previewRows = 0;
    m_streaming = false;
    m_out.Commit();
}

void CTableOutput::WritePreview()
{
    std::string& text = m_out.Text();
    std::string heading = "File: " + VisibleText(m_report->path);
    if (!m_report->device.empty())
        heading.append(" (").append(VisibleText(m_report->device)).append(")");
    AppendWrapped(text, heading, m_lineWidth, 2);
    text += '\n';
    if (m_grid.Empty()) {
        text += "(no rows)\n";
        return;
    }
    ChooseColumns();
    std::array<std::string_view, kCellCount> cells;
    std::vector<std::string> headings(kCellCount);
    for (std::size_t k = 0; k < kCellCount; ++k)
        cells[k] = headings[k] = Heading(kTableColumns[k]);
    AppendGridLine(text, cells, m_shown, m_widths);
    for (std::size_t row = 0; row < m_grid.Rows(); ++row) {
        for (std::size_t k = 0; k < kCellCount; ++k)
            cells[k] = m_grid.Cell(row, k);
        AppendLine(cells);
    }
    m_grid.Clear();
}

// Each column as wide as its widest cell, or, for rows still to come, as
// wide as a record allows; then, while the line is too wide, the column that
// fewest rows fill gives its values to the details.
void CTableOutput::ChooseColumns()
{
    m_widths.assign(kCellCount, 0);
    for (std::size_t k = 0; k < kCellCount; ++k)
        if (kTableColumns[k].place == TablePlace::Column && m_filled[k] > 0)
            m_widths[k] = std::max(DisplayWidth(Heading(kTableColumns[k])), m_grid.Widths()[k]);
    for (const Column text : {Column::Name, Column::Code}) {
        std::size_t& width = m_widths[CellOfColumn(text)];
        if (width > 0)
            width = m_streaming ? std::max(width, DeviceType::kWordLength) : std::min(width, DeviceType::kWordLength);
    }
    if (m_streaming) {
        std::size_t& record = m_widths[CellOfColumn(Column::Record)];
        // A record takes at least a byte; a file of unknown size may hold as
        // many as the plug-in counts.
        const std::uintmax_t most = m_report->bytes > 0 ? m_report->bytes : std::numeric_limits<int>::max();
        record = std::max(record, DigitCount(most));
        std::size_t& kind = m_widths[CellOfColumn(Column::Kind)];
        kind = std::max(kind, kKindWidth);
    }
    while (LineWidthOf(m_widths) > m_lineWidth) {
        std::size_t dropped = kCellCount;
        for (std::size_t k = 0; k < kCellCount; ++k)
            if (m_widths[k] > 0 && !IsAlwaysShown(kTableColumns[k].column)
                && (dropped == kCellCount || m_filled[k] <= m_filled[dropped]))
                dropped = k;
        m_widths[dropped] = 0;
    }
    m_shown.clear();
    std::size_t valuesIndent = 0;
    for (std::size_t k = 0; k < kCellCount; ++k) {
        if (m_widths[k] == 0)
            continue;
        m_shown.push_back({k, AlignOf(kTableColumns[k].value)});
        if (k <= CellOfColumn(Column::Code))
            valuesIndent += m_widths[k] + kGap.size();
    }
    m_tableEnd = LineWidthOf(m_widths);
    m_detailsIndent = std::min(valuesIndent, m_lineWidth - kWidestDetail);
}

// A value its column cannot hold, or whose column is not shown, joins the
// details.
void CTableOutput::AppendLine(std::span<const std::string_view> cells)
{
    std::array<std::string_view, kCellCount> inColumns{};
    m_details.clear();
    for (std::size_t k = 0; k < kCellCount; ++k) {
        if (cells[k].empty())
            continue;
        // A text has no more characters than bytes: most cells need no count.
        if (cells[k].size() <= m_widths[k] || DisplayWidth(cells[k]) <= m_widths[k])
            inColumns[k] = cells[k];
        else
            AppendDetail(m_details, kTableColumns[k], cells[k]);
    }
    std::string& text = m_out.Text();
    const std::size_t used = AppendGridLine(text, inColumns, m_shown, m_widths);
    if (!m_details.empty())
        AppendDetails(text, used, m_tableEnd, m_details, m_detailsIndent, m_lineWidth);
}
