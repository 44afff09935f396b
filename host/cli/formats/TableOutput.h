// Rows as a table for a surveyor to read, no line wider than the terminal:
// per file, a heading with its path and instrument, then its job records,
// stations and observed points. The values most files hold (the record, its
// kind, name and code, coordinates, angles in degrees, minutes and seconds,
// lengths in metres, units in the headings) stand in aligned columns as far
// as the width allows, the columns most rows fill first; the rest are
// labelled details at the end of the line, continued on lines of their own.
// The first rows of a file decide the columns and their widths. Past them
// the table streams, row by row, so that its memory does not grow with the
// file: names and codes then get the widths a record's word allows, the
// record number the width the file's size allows, and a later value that its
// column cannot hold joins the details, so every row stays aligned.
#pragma once

#include "host/cli/formats/RowBuilder.h"
#include "host/cli/formats/TextGrid.h"

#include <array>

class COutputBuffer;

class CTableOutput final : public IRowWriter {
public:
    // The rows that decide a file's columns.
    static constexpr std::size_t kPreviewRows = 1000;

    CTableOutput(COutputBuffer& out, std::size_t lineWidth);

    void BeginFile(const FileReport& report) override;
    void WriteRow(const Row& row) override;
    void EndFile(const FileReport& report) override;
    void Finish() override {}

private:
    // The file's heading, then the rows held in the columns they choose.
    void WritePreview();
    void ChooseColumns();
    void AppendLine(std::span<const std::string_view> cells);

    COutputBuffer& m_out;
    std::size_t m_lineWidth;
    const FileReport* m_report = nullptr; // the file's, from its BeginFile to its EndFile
    CTextGrid m_grid;
    std::vector<long long> m_filled; // by column: the rows held that have a value in it
    std::size_t m_previewRows = 0;
    bool m_streaming = false;
    std::vector<GridColumn> m_shown;
    std::vector<std::size_t> m_widths; // by column; 0: not shown as a column
    std::size_t m_tableEnd = 0; // where the last column shown ends
    std::size_t m_detailsIndent = 0;
    std::vector<std::string> m_cells; // the row being written, by column
    std::string m_details;
};
