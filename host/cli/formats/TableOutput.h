// Rows as a table for a surveyor to read: per file, its stations,
// orientations and observed points in aligned columns, angles in degrees,
// minutes and seconds, lengths in metres. Columns in which nothing was sent
// for the whole file are left out. Holds one file's rows at a time.
#pragma once

#include "host/cli/formats/RowBuilder.h"
#include "host/cli/formats/TextGrid.h"

#include <array>

class COutputBuffer;

class CTableOutput final : public IRowWriter {
public:
    explicit CTableOutput(COutputBuffer& out);

    void WriteRow(const Row& row) override;
    // Writes the file's table.
    void EndFile(const FileReport& report) override;
    void Finish() override {}

private:
    void AddHeading();
    std::vector<GridColumn> ShownColumns() const;

    COutputBuffer& m_out;
    CTextGrid m_grid;
    std::array<bool, kColumnCount> m_columnUsed{};
};
