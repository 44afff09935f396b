// The trace: every call the plug-in makes on the host, in order, one JSON
// object a line, as it arrives.
#pragma once

#include "host/cli/formats/OutputFormat.h"

class CTraceOutput final : public IOutputFormat {
public:
    explicit CTraceOutput(COutputBuffer& out) : m_out(out) {}

    void OnCall(const HostCall& call) override;
    void Finish() override {}

private:
    COutputBuffer& m_out;
};
