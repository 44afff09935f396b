// The quick look at what files hold: per file, one line with its path, the
// instrument that read it, the number of records, job records, stations,
// observed points, unrecognised records and values without a name, its
// warnings and its messages, wrapped between words within the line width.
// Only counts.
#pragma once

#include "host/cli/formats/RowBuilder.h"

#include <array>

class CSummaryOutput final : public IRowWriter {
public:
    CSummaryOutput(COutputBuffer& out, std::size_t lineWidth) : m_out(out), m_lineWidth(lineWidth) {}

    bool WantsValues() const override { return false; }
    void WriteRow(const Row& row) override { ++m_rows[static_cast<std::size_t>(row.kind)]; }
    void EndFile(const FileReport& report) override;
    void Finish() override {}

private:
    COutputBuffer& m_out;
    std::size_t m_lineWidth;
    std::string m_line;
    std::array<long long, 4> m_rows{}; // by RowKind
};
