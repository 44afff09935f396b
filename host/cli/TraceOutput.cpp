/*
 * Writes each host call as one trace line and commits it.
 */
#include "TraceOutput.h"

#include "OutputBuffer.h"

#include "../TraceFormat.h"

void CTraceOutput::OnCall(const HostCall& call)
{
    std::string& text = m_out.Text();
    AppendTraceLine(text, call);
    text += '\n';
    m_out.Commit();
}
