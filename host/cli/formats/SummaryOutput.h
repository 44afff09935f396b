// The quick look at what files hold: per file, one line with its path, the
// number of records, stations, orientations and observed points, and its
// error message if it had one. Only counts.
#pragma once

#include "host/cli/formats/OutputFormat.h"

#include <string>

class CSummaryOutput final : public IOutputFormat {
public:
    explicit CSummaryOutput(COutputBuffer& out) : m_out(out) {}

    void OnCall(const HostCall& call) override;
    void Finish() override { EndFile(); }

private:
    struct Counts {
        long long records = 0;
        long long stations = 0;
        long long orientations = 0;
        long long points = 0;
    };

    void EndFile();

    COutputBuffer& m_out;
    bool m_inFile = false;
    std::string m_path;
    std::string m_error;
    Counts m_counts;
};
