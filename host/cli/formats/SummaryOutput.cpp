#include "host/cli/formats/SummaryOutput.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/NumberText.h"

#include "platform/Utf8.h"

namespace {

void AppendCount(std::string& out, const char* label, long long count)
{
    out.append(label).append(" ");
    AppendInteger(out, count);
}

} // namespace

void CSummaryOutput::OnCall(const HostCall& call)
{
    switch (call.op) {
    case HostOp::SetCurrentFile:
        EndFile();
        m_inFile = true;
        m_path = Platform::ToUtf8(call.text);
        break;
    case HostOp::SetCurrentRecord: m_counts.records += call.number >= 0 ? 1 : 0; break;
    case HostOp::SetStationName: ++m_counts.stations; break;
    case HostOp::SetOrientation: ++m_counts.orientations; break;
    case HostOp::SetPointName: ++m_counts.points; break;
    case HostOp::ReportError: m_error = Platform::ToUtf8(call.text); break;
    default: break;
    }
}

void CSummaryOutput::EndFile()
{
    if (!m_inFile)
        return;
    std::string& text = m_out.Text();
    text.append(m_path).append(": ");
    AppendCount(text, "records", m_counts.records);
    AppendCount(text.append(", "), "stations", m_counts.stations);
    AppendCount(text.append(", "), "orientations", m_counts.orientations);
    AppendCount(text.append(", "), "points", m_counts.points);
    if (!m_error.empty())
        text.append(", error: ").append(m_error);
    text += '\n';
    m_out.Commit();
    m_inFile = false;
    m_error.clear();
    m_counts = {};
}
