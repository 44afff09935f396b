// Rows as one JSON document: an array of objects, one per row, keyed by the
// column names; numbers in decimal degrees and metres, null where nothing
// was sent.
#pragma once

#include "host/cli/formats/RowBuilder.h"

#include <string>

class COutputBuffer;

class CJsonOutput final : public IRowWriter {
public:
    explicit CJsonOutput(COutputBuffer& out) : m_out(out) {}

    void WriteRow(const Row& row) override;
    void EndFile(std::wstring_view) override {}
    // Closes the array.
    void Finish() override;

private:
    COutputBuffer& m_out;
    bool m_anyRow = false;
    // The file member is the same for all rows of a file: written once.
    std::wstring m_file;
    std::string m_fileMember;
};
