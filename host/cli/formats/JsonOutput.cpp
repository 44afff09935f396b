#include "host/cli/formats/JsonOutput.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/NumberText.h"

#include "host/TraceFormat.h"

namespace {

struct CellWriter {
    std::string& out;

    void operator()(std::monostate) const { out += "null"; }
    void operator()(int value) const { AppendInteger(out, value); }
    void operator()(std::wstring_view text) const { AppendJsonString(out, text); }
    void operator()(double value) const { AppendShortest(out, value); }
    void operator()(bool value) const { out += value ? "true" : "false"; }
};

} // namespace

void CJsonOutput::WriteRow(const Row& row)
{
    std::string& text = m_out.Text();
    text += m_anyRow ? ",\n{" : "[\n{";
    m_anyRow = true;
    if (row.file != m_file) {
        m_file = row.file;
        m_fileMember.clear();
        m_fileMember += '"';
        m_fileMember += Describe(Column::File).name;
        m_fileMember += "\":";
        AppendJsonString(m_fileMember, m_file);
    }
    text += m_fileMember;
    for (const ColumnInfo& column : kColumnsAfterFile) {
        text += ",\"";
        text += column.name;
        text += "\":";
        std::visit(CellWriter{text}, CellOf(row, column.column));
    }
    text += '}';
    m_out.Commit();
}

void CJsonOutput::Finish()
{
    m_out.Text() += m_anyRow ? "\n]\n" : "[]\n";
}
