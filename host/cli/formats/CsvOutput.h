// Rows as CSV (RFC 4180): a header row, then one line per row with CR LF
// line ends, each with its file and the instrument that read it; numbers in decimal degrees and metres, empty fields where
// nothing was sent.
#pragma once

#include "host/cli/formats/RowBuilder.h"

#include <string>

class COutputBuffer;

class CCsvOutput final : public IRowWriter {
public:
    // Writes the header row.
    explicit CCsvOutput(COutputBuffer& out);

    void BeginFile(const FileReport& report) override;
    void WriteRow(const Row& row) override;
    void EndFile(const FileReport&) override {}
    void Finish() override {}

private:
    COutputBuffer& m_out;
    // The file's columns are the same for all its rows: written once.
    std::string m_fileFields;
};
