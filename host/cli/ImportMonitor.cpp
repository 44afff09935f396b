#include "ImportMonitor.h"

#include "Console.h"
#include "OutputBuffer.h"
#include "ProgressBar.h"

#include "../../platform/Utf8.h"

void CImportMonitor::OnCall(const HostCall& call)
{
    switch (call.op) {
    case HostOp::SetCurrentFile:
        m_path.assign(call.text);
        m_progress.StartFile();
        break;
    case HostOp::SetProgress: m_progress.Update(static_cast<float>(call.number)); break;
    case HostOp::ReportError: ReportFileError(call.text); break;
    default: break;
    }
    m_output.OnCall(call);
}

// What was written before the error goes out first, so that a terminal
// showing both streams shows them in order.
void CImportMonitor::ReportFileError(std::wstring_view message)
{
    m_anyFileFailed = true;
    m_progress.Clear();
    m_buffer.Flush();
    Console::WriteError(Platform::ToUtf8(m_path) + ": " + Platform::ToUtf8(message) + "\n");
}
