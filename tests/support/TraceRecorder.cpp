/*
 * Keeps each host call as a trace line, together with a flag for whether it went to the target,
 * and passes each call to the host's reference balance, failing the test on any fault the balance
 * reports during the recording or when the recorder is destroyed.
 */
#include "tests/support/TraceRecorder.h"

#include "host/recording/TraceFormat.h"

#include <gtest/gtest.h>

CTraceRecorder::~CTraceRecorder()
{
    if (const std::string fault = m_host.Balance().Check(); !fault.empty())
        ADD_FAILURE() << "At the end of the recording: " << fault;
}

void CTraceRecorder::OnCall(const HostCall& call)
{
    std::string line;
    AppendTraceLine(line, call);
    m_lines.push_back(std::move(line));
    // m_onTarget stays parallel to m_lines, one flag per line, and TargetLines filters by it.
    m_onTarget.push_back(Describe(call.op).callee == HostCallee::Target);
    if (const std::string fault = m_host.Balance().OnCall(call); !fault.empty())
        ADD_FAILURE() << "At " << m_lines.back() << ": " << fault;
}

std::vector<std::string> CTraceRecorder::TargetLines() const
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_onTarget[i])
            lines.push_back(m_lines[i]);
    return lines;
}
