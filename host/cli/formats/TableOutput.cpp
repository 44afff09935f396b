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

} // namespace

CTableOutput::CTableOutput(COutputBuffer& out, std::size_t lineWidth)
    : m_out(out), m_lineWidth(lineWidth), m_grid(kCellCount), m_filled(kCellCount)
{
    // "label value", a length with its unit: an angle carries its own.
    for (std::size_t k = 0; k < kCellCount; ++k) {
        const ColumnInfo& column = kTableColumns[k];
        DetailLabel& label = m_detailLabels[k];
        label.before = std::string(column.label) + ' ';
        if (column.value == ColumnValue::Length)
            label.after = std::string(" ") + column.unit;
        label.width = DisplayWidth(label.before) + DisplayWidth(label.after);
    }
}

void CTableOutput::BeginFile(const FileReport& report)
{
    m_report = &report;
}

void CTableOutput::WriteRow(const Row& row)
{
    std::array<GridCell, kCellCount> cells;
    FormatCells(row, cells);
    if (m_streaming) {
        AppendLine(cells);
        m_out.Commit();
        return;
    }
    for (std::size_t k = 0; k < kCellCount; ++k) {
        m_filled[k] += cells[k].text.empty() ? 0 : 1;
        m_grid.Add(cells[k]);
    }
    if (++m_previewRows == kPreviewRows) {
        m_streaming = true;
        WritePreview();
        m_out.Commit();
    }
}

// All cells of a row are written into one buffer, kept from row to row, and
// each measured once.
void CTableOutput::FormatCells(const Row& row, std::span<GridCell, kCellCount> cells)
{
    std::array<std::size_t, kCellCount> ends;
    m_cellText.clear();
    for (std::size_t k = 0; k < kCellCount; ++k) {
        const Cell cell = CellOf(row, kTableColumns[k].column);
        if (!std::holds_alternative<std::monostate>(cell))
            cells[k].width = AppendTableCellText(m_cellText, kTableColumns[k].column, cell);
        ends[k] = m_cellText.size();
    }
    for (std::size_t k = 0, begin = 0; k < kCellCount; begin = ends[k++])
        cells[k].text = std::string_view(m_cellText.data() + begin, ends[k] - begin);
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
    std::array<GridCell, kCellCount> cells;
    std::vector<std::string> headings(kCellCount);
    std::size_t headingBytes = 0;
    for (std::size_t k = 0; k < kCellCount; ++k) {
        headings[k] = Heading(kTableColumns[k]);
        cells[k] = {headings[k], DisplayWidth(headings[k])};
        headingBytes += headings[k].size();
    }
    {
        CTextAppender line(text, m_tableEnd + headingBytes + 1);
        AppendGridLine(line, cells, m_shown, m_widths);
        line.Append(1, '\n');
    }
    for (std::size_t row = 0; row < m_grid.Rows(); ++row) {
        for (std::size_t k = 0; k < kCellCount; ++k) {
            const std::string_view cell = m_grid.Cell(row, k);
            cells[k] = {cell, DisplayWidth(cell)};
        }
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
void CTableOutput::AppendLine(std::span<const GridCell, kCellCount> cells)
{
    std::array<GridCell, kCellCount> inColumns{};
    m_details.clear();
    // The line's spaces and its end, the cells' text, then the details'
    // labels, separators and indents.
    std::size_t room = m_tableEnd + 1;
    for (std::size_t k = 0; k < kCellCount; ++k) {
        if (cells[k].text.empty())
            continue;
        room += cells[k].text.size();
        if (cells[k].width <= m_widths[k]) {
            inColumns[k] = cells[k];
            continue;
        }
        m_details.push_back({k, cells[k]});
        const DetailLabel& label = m_detailLabels[k];
        room += label.before.size() + label.after.size() + kDetailGap.size() + m_detailsIndent;
    }
    if (!m_details.empty())
        room += m_tableEnd + kGap.size() + 1 + m_detailsIndent;
    CTextAppender text(m_out.Text(), room);
    const std::size_t used = AppendGridLine(text, inColumns, m_shown, m_widths);
    if (!m_details.empty())
        AppendDetails(text, used);
    text.Append(1, '\n');
}

std::size_t CTableOutput::DetailWidth(const Detail& detail) const
{
    return m_detailLabels[detail.column].width + detail.value.width;
}

void CTableOutput::AppendDetail(CTextAppender& out, const Detail& detail) const
{
    const DetailLabel& label = m_detailLabels[detail.column];
    out.Append(label.before);
    out.Append(detail.value.text);
    out.Append(label.after);
}

// Continues the line just written, which holds used characters, with the
// details, comma-separated. They follow the table's last column when all of
// them fit there, never under another column's heading; else they go on
// lines of their own, indented, a detail that would pass the line's end (its
// comma included) on to the next line, and one wider than such a line
// broken where it ends.
void CTableOutput::AppendDetails(CTextAppender& out, std::size_t used)
{
    std::size_t detailsWidth = kDetailGap.size() * (m_details.size() - 1);
    for (const Detail& detail : m_details)
        detailsWidth += DetailWidth(detail);
    const std::size_t after = std::max(used, m_tableEnd) + kGap.size();
    const bool besideTheRow = after + detailsWidth <= m_lineWidth;
    if (besideTheRow) {
        out.Append(after - used, ' ');
        used = after;
    } else {
        out.Append(1, '\n');
        out.Append(m_detailsIndent, ' ');
        used = m_detailsIndent;
    }
    for (std::size_t i = 0; i < m_details.size(); ++i) {
        const std::string_view lead = i == 0 ? std::string_view() : kDetailGap;
        const std::size_t width = DetailWidth(m_details[i]);
        const std::size_t comma = i + 1 < m_details.size() ? 1 : 0; // after all but the last
        if (used + lead.size() + width + comma <= m_lineWidth) {
            out.Append(lead);
            AppendDetail(out, m_details[i]);
            used += lead.size() + width;
            continue;
        }
        out.Append(",\n");
        out.Append(m_detailsIndent, ' ');
        if (m_detailsIndent + width <= m_lineWidth) {
            AppendDetail(out, m_details[i]);
            used = m_detailsIndent + width;
        } else {
            used = AppendWideDetail(out, m_details[i]);
        }
    }
}

// A detail wider than a line of its own, broken where the line ends.
std::size_t CTableOutput::AppendWideDetail(CTextAppender& out, const Detail& detail) const
{
    std::string text;
    {
        CTextAppender pieces(text, 0);
        AppendDetail(pieces, detail);
    }
    std::string wrapped;
    const std::size_t used = AppendWrapped(wrapped, text, m_lineWidth, m_detailsIndent, m_detailsIndent);
    out.Append(wrapped);
    return used;
}
