// Rows as a table for a surveyor to read, in 80 columns: per file, a heading
// with its path and instrument, then its job records, stations and observed
// points, the values most rows have in aligned columns (angles in degrees,
// minutes and seconds, lengths in metres, units in the headings) and the rest
// as details at the end of the line. The first rows of a file decide the
// columns and their widths: columns in which nothing was sent are left out.
// Past them the table streams, row by row, so that its memory does not grow
// with the file; a later value in a column left out joins the details.
#pragma once

#include "host/cli/formats/RowBuilder.h"
#include "host/cli/formats/TextGrid.h"

#include <array>

class COutputBuffer;

class CTableOutput final : public IRowWriter {
public:
    // The rows that decide a file's columns.
    static constexpr std::size_t kPreviewRows = 1000;

    explicit CTableOutput(COutputBuffer& out);

    void BeginFile(const FileReport& report) override;
    void WriteRow(const Row& row) override;
    void EndFile(const FileReport& report) override;
    void Finish() override {}

private:
    void AddHeading();
    void WritePreview();
    // The rows held so far, each a line of these columns and its details.
    void AppendGrid(const std::vector<GridColumn>& columns);
    void WriteStreamedRow();
    std::vector<GridColumn> ShownColumns() const;
    std::size_t ValuesIndent() const;

    COutputBuffer& m_out;
    CTextGrid m_grid;
    std::array<bool, kColumnCount + 1> m_columnUsed{}; // by grid column, the details last
    std::size_t m_previewRows = 0;
    bool m_streaming = false;
    std::vector<GridColumn> m_shown;
    std::vector<std::size_t> m_widths;
    std::size_t m_valuesIndent = 0;
    std::vector<std::string> m_cells; // the row being written, by grid column
    std::string m_detail; // one detail of the row being written
};
