/*
 * Builds a single JSON array straight into the output buffer as the calls arrive. BeginFile opens
 * a file object and its "rows" array, WriteRow appends one row object, EndFile closes the rows and
 * adds the file's record count, messages, warnings and warning counts, and Finish closes the
 * array. m_anyFile and m_anyRow decide whether a comma goes before the next file or row, so the
 * calls must come in the order BeginFile, any WriteRow, EndFile for each file, then Finish once.
 */
#include "host/cli/formats/JsonOutput.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/cli/formats/MeasuredNumber.h"
#include "host/recording/NumberText.h"

#include "host/recording/TraceFormat.h"

#include "platform/Utf8.h"

namespace {

// Writes one cell by its variant alternative: a value not sent becomes null, and a double goes
// through AppendMeasured to 12 significant digits.
struct CellWriter {
    std::string& out;

    void operator()(std::monostate) const { out += "null"; }
    void operator()(int value) const { AppendInteger(out, value); }
    void operator()(std::wstring_view text) const { AppendJsonString(out, text); }
    void operator()(double value) const { AppendMeasured(out, value); }
    void operator()(bool value) const { out += value ? "true" : "false"; }
};

// Always writes a leading comma, so it serves only for members after an object's first one.
void AppendKey(std::string& out, std::string_view key)
{
    out.append(",\"").append(key).append("\":");
}

void AppendTexts(std::string& out, const std::vector<std::string>& texts)
{
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ',';
        // Messages are held as UTF-8 and widened for AppendJsonString.
        AppendJsonString(out, Platform::FromUtf8(texts[i]));
    }
    out += ']';
}

// A warning's line or record may be absent, and it is then written as null.
void AppendOptional(std::string& out, const auto& value)
{
    if (value)
        AppendInteger(out, *value);
    else
        out += "null";
}

void AppendWarnings(std::string& out, const std::vector<Warning>& warnings)
{
    out += '[';
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        out += i > 0 ? ",{\"kind\":\"" : "{\"kind\":\"";
        out.append(Describe(warnings[i].kind).name).append("\"");
        AppendKey(out, "line");
        AppendOptional(out, warnings[i].line);
        AppendKey(out, "record");
        AppendOptional(out, warnings[i].record);
        AppendKey(out, "message");
        AppendJsonString(out, Platform::FromUtf8(warnings[i].message));
        out += '}';
    }
    out += ']';
}

void AppendWarningCounts(std::string& out, const FileReport& report)
{
    out += '{';
    for (const WarningKindInfo& kind : kWarningKinds) {
        // A comma goes before every kind except the first entry of kWarningKinds, and each kind is
        // listed even when its count is zero.
        if (kind.kind != kWarningKinds[0].kind)
            out += ',';
        out.append("\"").append(kind.name).append("\":");
        AppendInteger(out, report.warningCounts[static_cast<std::size_t>(kind.kind)]);
    }
    out += '}';
}

} // namespace

void CJsonOutput::BeginFile(const FileReport& report)
{
    std::string& text = m_out.Text();
    // The first file opens the array, and each later one is preceded by a comma.
    text += m_anyFile ? ",\n{\"file\":" : "[\n{\"file\":";
    m_anyFile = true;
    AppendJsonString(text, report.path);
    // Uses the Device column's name, so that the key matches the column naming used elsewhere.
    AppendKey(text, Describe(Column::Device).name);
    // An empty device marks a file that could not be opened.
    if (report.device.empty())
        text += "null";
    else
        AppendJsonString(text, report.device);
    AppendKey(text, "encoding");
    text += report.readAsUtf8 ? "\"utf-8\"" : "\"cp1251\"";
    AppendKey(text, "rows");
    text += '[';
    // Reset for each file, so that its first row gets no comma.
    m_anyRow = false;
}

void CJsonOutput::WriteRow(const Row& row)
{
    std::string& text = m_out.Text();
    text += m_anyRow ? ",\n{" : "\n{";
    m_anyRow = true;
    bool first = true;
    for (const ColumnInfo& column : kRecordColumns) {
        text += first ? "\"" : ",\"";
        first = false;
        text += column.name;
        text += "\":";
        std::visit(CellWriter{text}, CellOf(row, column.column));
    }
    text += '}';
    m_out.Commit();
}

void CJsonOutput::EndFile(const FileReport& report)
{
    std::string& text = m_out.Text();
    // With rows, the bracket closes on its own line; without rows it gives "[]".
    text += m_anyRow ? "\n]" : "]";
    AppendKey(text, "records");
    AppendInteger(text, report.records);
    AppendKey(text, "messages");
    AppendTexts(text, report.messages);
    AppendKey(text, "warnings");
    AppendWarnings(text, report.warnings);
    AppendKey(text, "warning_counts");
    AppendWarningCounts(text, report);
    text += '}';
    m_out.Commit();
}

void CJsonOutput::Finish()
{
    // With no files at all the output is still a valid empty array, "[]".
    m_out.Text() += m_anyFile ? "\n]\n" : "[]\n";
}
