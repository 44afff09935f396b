// Text cells in rows and columns, printed with every column as wide as its
// widest cell. The cells of all rows are kept in one block of text.
#pragma once

#include "host/cli/formats/TextAppender.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class Align : std::uint8_t { Left, Right };

struct GridColumn {
    std::size_t index;
    Align align;
};

// A cell's UTF-8 text and its width in characters, measured once.
struct GridCell {
    std::string_view text;
    std::size_t width = 0;
};

// Appends one line of the given columns, in that order, two spaces apart,
// each padded to its width, without blanks or a line end at the end; cells
// holds every column's cell by its index. Returns the line's width in
// characters. Its spaces take no more bytes than the widths and gaps of the
// columns, its text no more than the cells'.
std::size_t AppendGridLine(CTextAppender& out, std::span<const GridCell> cells, const std::vector<GridColumn>& columns,
                           const std::vector<std::size_t>& widths);

class CTextGrid {
public:
    explicit CTextGrid(std::size_t columnCount) : m_widths(columnCount, 0) {}

    // Adds a cell to the last row, or begins a new row when the last is
    // full.
    void Add(const GridCell& cell);
    bool Empty() const { return m_ends.empty(); }
    void Clear();
    // Each column's width: its widest cell's.
    const std::vector<std::size_t>& Widths() const { return m_widths; }

    std::size_t Rows() const { return (m_ends.size() + m_widths.size() - 1) / m_widths.size(); }
    std::string_view Cell(std::size_t row, std::size_t column) const;

private:
    std::string m_text;
    std::vector<std::uint32_t> m_ends;  // where each cell's text ends
    std::vector<std::size_t> m_widths; // in characters
};
