/*
 * Each call is appended to the output buffer's text as one trace line and committed before the
 * next call arrives.
 */
#include "host/cli/formats/TraceOutput.h"

#include "host/cli/console/OutputBuffer.h"

#include "host/recording/TraceFormat.h"

void CTraceOutput::OnCall(const HostCall& call)
{
    std::string& text = m_out.Text();
    AppendTraceLine(text, call);
    text += '\n';
    m_out.Commit();
}
