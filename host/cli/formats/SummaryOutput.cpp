/*
 * Counts the rows by kind as WriteRow receives them, and at EndFile writes one wrapped line for
 * the file. The counts are then zeroed, so each line covers one file only.
 */
#include "host/cli/formats/SummaryOutput.h"

#include "host/cli/console/LineWidth.h"
#include "host/cli/console/OutputBuffer.h"
#include "host/recording/NumberText.h"
#include "host/recording/SafeText.h"

#include "platform/Utf8.h"

namespace {

void AppendCount(std::string& out, const char* label, long long count)
{
    out.append(", ").append(label).append(" ");
    AppendInteger(out, count);
}

} // namespace

void CSummaryOutput::EndFile(const FileReport& report)
{
    const auto rows = [this](RowKind kind) { return m_rows[static_cast<std::size_t>(kind)]; };
    std::string& text = m_line;
    text.clear();
    AppendVisibleText(text, report.path);
    text.append(": ");
    // A file without an instrument, one that could not be opened, simply omits it.
    if (!report.device.empty())
        text.append(Platform::ToUtf8(report.device)).append(", ");
    if (report.readAsUtf8)
        text.append("read as UTF-8, ");
    text.append("records ");
    AppendInteger(text, report.records);
    AppendCount(text, "jobs", rows(RowKind::Job));
    AppendCount(text, "stations", rows(RowKind::Station));
    AppendCount(text, "points", rows(RowKind::Point));
    // Unrecognised records are always shown, even at zero, while unnamed rows and warnings appear
    // only when there are some.
    AppendCount(text, "unrecognised", report.warningCounts[static_cast<std::size_t>(WarningKind::UnknownRecord)]);
    if (const long long unnamed = rows(RowKind::Unnamed))
        AppendCount(text, "unnamed", unnamed);
    if (const long long warnings = report.WarningTotal())
        AppendCount(text, "warnings", warnings);
    for (const std::string& message : report.messages)
        text.append(", error: ").append(message);
    AppendWrapped(m_out.Text(), text, m_lineWidth, 2);
    m_out.Text() += '\n';
    m_out.Commit();
    // Cleared here, after writing, so the next file starts its counts from zero.
    m_rows.fill(0);
}
