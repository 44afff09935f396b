#include "host/cli/commands/ImportMonitor.h"

#include "host/cli/console/Console.h"
#include "host/cli/console/OutputBuffer.h"
#include "host/cli/console/ProgressBar.h"
#include "host/cli/checks/RecordChecks.h"
#include "host/cli/commands/FileMessage.h"
#include "host/recording/SafeText.h"

#include "platform/Utf8.h"

void CImportMonitor::OnCall(const HostCall& call)
{
    if (call.op == HostOp::SetProgress) {
        m_progress.Update(static_cast<float>(call.number));
    } else if (call.op == HostOp::SetCurrentRecord) {
        m_report->records += call.number >= 0 ? 1 : 0;
    }
    else if (call.op == HostOp::SetCurrentFile || call.op == HostOp::ReportError)
        OnFileEvent(call);
    m_checks.OnCall(call);
    m_output.OnCall(call);
}

void CImportMonitor::OnFileEvent(const HostCall& call)
{
    if (call.op == HostOp::ReportError) {
        ReportFileError(call.text);
        return;
    }
    m_progress.StartFile();
}

void CImportMonitor::ReportFileError(std::wstring_view message)
{
    ReportMessage(FileMessage(m_path, m_report->device, message));
}

void CImportMonitor::ReportHostReadError()
{
    ReportMessage("a read error stopped the host's own reading of the file: its checks are incomplete");
}

// What was written before the error goes out first, so that a terminal
// showing both streams shows them in order.
void CImportMonitor::ReportMessage(std::string message)
{
    m_anyFileFailed = true;
    m_report->messages.push_back(std::move(message));
    m_progress.Clear();
    m_buffer.Flush();
    Console::WriteError(VisibleText(m_report->path) + ": " + m_report->messages.back() + "\n");
}
