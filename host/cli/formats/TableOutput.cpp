#include "host/cli/formats/TableOutput.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/cli/formats/TableCells.h"

#include "platform/Utf8.h"

namespace {

struct TableColumn {
    Column column;
    const char* heading;
    Align align;
};

// The path heads each file's table, so there is no file column.
constexpr TableColumn kTableColumns[] = {
    {Column::Record, "Record", Align::Right},
    {Column::Kind, "Kind", Align::Left},
    {Column::Name, "Name", Align::Left},
    {Column::Code, "Code", Align::Left},
    {Column::Date, "Date", Align::Left},
    {Column::X, "X", Align::Right},
    {Column::Y, "Y", Align::Right},
    {Column::Z, "Z", Align::Right},
    {Column::HorizontalAngle, "Hz angle", Align::Right},
    {Column::VerticalAngle, "V angle", Align::Right},
    {Column::AngleMode, "Mode", Align::Left},
    {Column::Distance, "Distance", Align::Right},
    {Column::DistanceA, "Dist. A", Align::Right},
    {Column::DistanceB, "Dist. B", Align::Right},
    {Column::Height, "Height", Align::Right},
    {Column::StationHeight, "St. height", Align::Right},
};
constexpr std::size_t kTableColumnCount = std::size(kTableColumns);

} // namespace

CTableOutput::CTableOutput(COutputBuffer& out) : m_out(out), m_grid(kTableColumnCount) {}

void CTableOutput::WriteRow(const Row& row)
{
    if (m_grid.Empty())
        AddHeading();
    for (std::size_t k = 0; k < kTableColumnCount; ++k) {
        const std::string text = TableCellText(kTableColumns[k].column, CellOf(row, kTableColumns[k].column));
        m_columnUsed[k] = m_columnUsed[k] || !text.empty();
        m_grid.Add(text);
    }
}

void CTableOutput::EndFile(std::wstring_view path)
{
    std::string& text = m_out.Text();
    text.append("File: ").append(Platform::ToUtf8(path)).append("\n");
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
    for (const TableColumn& column : kTableColumns)
        m_grid.Add(column.heading);
}

std::vector<GridColumn> CTableOutput::ShownColumns() const
{
    std::vector<GridColumn> shown;
    for (std::size_t k = 0; k < kTableColumnCount; ++k)
        if (m_columnUsed[k])
            shown.push_back({k, kTableColumns[k].align});
    return shown;
}
