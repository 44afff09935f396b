#include "host/cli/checks/FileWarnings.h"

#include "host/cli/console/Console.h"
#include "host/cli/console/OutputBuffer.h"
#include "host/cli/console/ProgressBar.h"
#include "host/recording/SafeText.h"

namespace {

// "path:line: warning: message (record N)", the line as an editor numbers it.
std::string WarningLine(const std::wstring& path, const Warning& warning)
{
    std::string line = VisibleText(path);
    if (warning.line)
        line.append(":").append(std::to_string(*warning.line));
    line.append(": warning: ").append(warning.message);
    if (warning.record)
        line.append(" (record ").append(std::to_string(*warning.record)).append(")");
    return line + "\n";
}

} // namespace

void CFileWarnings::Add(Warning warning)
{
    long long& count = m_report->warningCounts[static_cast<std::size_t>(warning.kind)];
    if (++count > kShownPerKind)
        return;
    Show(WarningLine(m_report->path, warning));
    m_report->warnings.push_back(std::move(warning));
}

void CFileWarnings::Note(const std::string& note)
{
    Show(VisibleText(m_report->path) + ": " + note + "\n");
}

void CFileWarnings::EndFile()
{
    for (const WarningKindInfo& kind : kWarningKinds) {
        const long long hidden = m_report->warningCounts[static_cast<std::size_t>(kind.kind)] - kShownPerKind;
        if (hidden > 0)
            Show(VisibleText(m_report->path) + ": warning: " + std::to_string(hidden) + " more warnings "
                 + kind.about + " not shown\n");
    }
}

// What was written before the warning goes out first, so that a terminal
// showing both streams shows them in order.
void CFileWarnings::Show(const std::string& line)
{
    if (m_quiet)
        return;
    m_progress.Clear();
    m_out.Flush();
    Console::WriteError(line);
}
