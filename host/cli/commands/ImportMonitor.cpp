#include "host/cli/commands/ImportMonitor.h"

#include "host/cli/console/Console.h"
#include "host/cli/console/OutputBuffer.h"
#include "host/cli/console/ProgressBar.h"
#include "host/cli/checks/RecordChecks.h"
#include "host/recording/SafeText.h"

#include "platform/Utf8.h"
#include "resources/Messages.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Why a file cannot be opened, in the same words on every platform for the
// common cases.
std::string OpenFailure(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "No such file or directory";
    if (status.type() == std::filesystem::file_type::directory)
        return "Is a directory";
    errno = 0;
    if (std::ifstream(path, std::ios::binary))
        return "refused by the plug-in";
    return errno != 0 ? std::strerror(errno) : "unknown reason";
}

std::string EnglishText(const std::filesystem::path& path, const std::wstring& device, std::wstring_view pluginText)
{
    if (pluginText == TEXT_CANNOT_OPEN_FILE)
        return "cannot open: " + OpenFailure(path);
    if (pluginText == TEXT_CANNOT_READ_FILE)
        return "a read error cut the file short";
    if (pluginText == TEXT_UNKNOWN_FILE_FORMAT)
        return "no record of the " + Platform::ToUtf8(device) + " recognised";
    return "the plug-in reports a problem";
}

// A file's message in English, with the reason where the host can find it
// out, and the plug-in's own text beside it:
// "cannot open: No such file or directory (<the plug-in's text>)". The
// plug-in's messages are told apart by their texts, which are the plug-in's
// own: a file that cannot be opened, one a read error cut short, one in which
// nothing was recognised as the given instrument's.
std::string FileMessage(const std::filesystem::path& path, const std::wstring& device, std::wstring_view pluginText)
{
    return EnglishText(path, device, pluginText) + " (" + Platform::ToUtf8(pluginText) + ")";
}

} // namespace

CImportMonitor::CImportMonitor(IOutputFormat& output, COutputBuffer& buffer, CProgressBar& progress,
                               CRecordChecks& checks)
    : m_output(output), m_buffer(buffer), m_progress(progress), m_checks(checks)
{
    const PerHostOp<bool> checked = CRecordChecks::CallsHeard();
    const PerHostOp<bool> shown = m_output.CallsHeard();
    m_routes = TabulateHostOps([&](HostOp op) { return CallRoute{checked[op], shown[op]}; });
}

void CImportMonitor::OnCall(const HostCall& call)
{
    switch (call.op) {
    case HostOp::SetProgress: m_progress.Update(static_cast<float>(call.number)); break;
    case HostOp::SetCurrentRecord: m_report->records += call.number >= 0 ? 1 : 0; break;
    case HostOp::SetCurrentFile:
    case HostOp::ReportError: OnFileEvent(call); break;
    default: break;
    }
    const CallRoute route = m_routes[call.op];
    if (route.toChecks)
        m_checks.OnCall(call);
    if (route.toOutput)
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
