/*
 * Lays out text as aligned columns. CTextGrid keeps cells row after row in one string, with each
 * cell's end offset and every column's widest width. AppendGridLine then writes one line from a
 * row's cells and those widths, padding each column to its width.
 */
#include "host/cli/formats/TextGrid.h"

#include <algorithm>

namespace {

constexpr std::string_view kGap = "  ";

} // namespace

std::size_t AppendGridLine(CTextAppender& out, std::span<const GridCell> cells, const std::vector<GridColumn>& columns,
                           const std::vector<std::size_t>& widths)
{
    // Gaps and padding are written only when a later cell has text, so empty cells and the line's
    // end add no blanks. With two left columns of widths 5 and 3 holding "ab" and "x", the line is
    // "ab", five spaces, "x", and its width is 8.
    std::size_t pending = 0; // padding not yet written, dropped at the end of the line
    std::size_t lineWidth = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const GridCell& cell = cells[columns[k].index];
        const std::size_t padding = widths[columns[k].index] > cell.width ? widths[columns[k].index] - cell.width : 0;
        if (k > 0)
            pending += kGap.size();
        if (columns[k].align == Align::Right)
            pending += padding;
        if (!cell.text.empty()) {
            out.Append(pending, ' ');
            out.Append(cell.text);
            lineWidth += pending + cell.width;
            pending = 0;
        }
        if (columns[k].align == Align::Left)
            pending += padding;
    }
    return lineWidth;
}

void CTextGrid::Add(const GridCell& cell)
{
    // Cells are held row after row, so the count held so far modulo the column count is the new
    // cell's column.
    std::size_t& width = m_widths[m_ends.size() % m_widths.size()];
    width = std::max(width, cell.width);
    m_text.append(cell.text);
    m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
}

void CTextGrid::Clear()
{
    m_text.clear();
    m_ends.clear();
    std::fill(m_widths.begin(), m_widths.end(), 0);
}

std::string_view CTextGrid::Cell(std::size_t row, std::size_t column) const
{
    const std::size_t at = row * m_widths.size() + column;
    if (at >= m_ends.size())
        return {};
    const std::size_t begin = at == 0 ? 0 : m_ends[at - 1];
    return std::string_view(m_text).substr(begin, m_ends[at] - begin);
}
