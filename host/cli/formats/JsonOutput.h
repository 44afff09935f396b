// The import as one JSON document: an array of files, each an object with
// its path, the instrument that read it, its rows (objects keyed by the
// column names; numbers in decimal degrees and metres, null where nothing
// was sent), its number of records, its messages, the first few warnings of
// each kind ({"kind", "line", "record", "message"}) and the number of each.
#pragma once

#include "host/cli/formats/RowBuilder.h"

#include <string>

class COutputBuffer;

class CJsonOutput final : public IRowWriter {
public:
    explicit CJsonOutput(COutputBuffer& out) : m_out(out) {}

    void BeginFile(const FileReport& report) override;
    void WriteRow(const Row& row) override;
    void EndFile(const FileReport& report) override;
    // Closes the array.
    void Finish() override;

private:
    COutputBuffer& m_out;
    bool m_anyFile = false;
    bool m_anyRow = false;
};
