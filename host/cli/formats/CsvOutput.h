// Rows as CSV (RFC 4180): a header row, then one line per row with CR LF
// line ends; numbers in decimal degrees and metres, empty fields where
// nothing was sent.
#pragma once

#include "host/cli/formats/RowBuilder.h"

#include <string>

class COutputBuffer;

class CCsvOutput final : public IRowWriter {
public:
    // Writes the header row.
    explicit CCsvOutput(COutputBuffer& out);

    void WriteRow(const Row& row) override;
    void EndFile(std::wstring_view) override {}
    void Finish() override {}

private:
    COutputBuffer& m_out;
    // The file column is the same for all rows of a file: written once.
    std::wstring m_file;
    std::string m_fileField;
};
