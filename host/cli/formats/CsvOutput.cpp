#include "host/cli/formats/CsvOutput.h"

#include "host/recording/SafeText.h"

#include "host/cli/console/OutputBuffer.h"
#include "host/cli/formats/MeasuredNumber.h"
#include "host/recording/NumberText.h"

#include "platform/Utf8.h"
#include "host/recording/AppendWritten.h"
#include "host/recording/TraceFormat.h"

#include <type_traits>

namespace {

constexpr const char* kLineEnd = "\r\n";

bool NeedsQuotes(std::wstring_view text)
{
    for (wchar_t c : text)
        if (c == L',' || c == L'"' || c == L'\r' || c == L'\n')
            return true;
    return false;
}

// The most characters one unit of text becomes: an escape.
constexpr std::size_t kMaxCharsPerUnit = kMaxEscapeChars;

bool IsPlainAscii(std::make_unsigned_t<wchar_t> unit)
{
    return unit >= 0x20 && unit < 0x7F && unit != '"';
}

// Writes a field's text, its quotes doubled and its control characters but
// the tab and the line ends escaped, to out, which has room for
// kMaxCharsPerUnit characters a unit of text and the two quotes around it.
char* WriteField(char* out, std::wstring_view text, bool quoted)
{
    if (quoted)
        *out++ = '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto unit = static_cast<std::make_unsigned_t<wchar_t>>(text[i]);
        if (IsPlainAscii(unit)) {
            *out++ = static_cast<char>(unit);
            ++i;
            continue;
        }
        const char32_t c = Platform::NextCharacter(text, i);
        if (c == U'"')
            *out++ = '"';
        out = IsEscaped(c, true) ? WriteEscape(out, c) : Platform::WriteUtf8(out, c);
    }
    if (quoted)
        *out++ = '"';
    return out;
}

// A field is quoted when it holds a separator, a quote or a line end; its
// quotes are doubled.
void AppendField(std::string& out, std::wstring_view text)
{
    const bool quoted = NeedsQuotes(text);
    AppendWritten(out, 2 + kMaxCharsPerUnit * text.size(),
                  [text, quoted](char* at) { return WriteField(at, text, quoted); });
}

struct CellWriter {
    std::string& out;

    void operator()(std::monostate) const {}
    void operator()(int value) const { AppendInteger(out, value); }
    void operator()(std::wstring_view text) const { AppendField(out, text); }
    void operator()(double value) const { AppendMeasured(out, value); }
    void operator()(bool value) const { out += value ? "true" : "false"; }
};

} // namespace

CCsvOutput::CCsvOutput(COutputBuffer& out) : m_out(out)
{
    std::string& text = m_out.Text();
    for (const ColumnInfo& column : kColumns) {
        if (column.column != Column::File)
            text += ',';
        text += column.name;
    }
    text += kLineEnd;
}

void CCsvOutput::BeginFile(const FileReport& report)
{
    m_fileFields.clear();
    AppendField(m_fileFields, report.path);
    m_fileFields += ',';
    AppendField(m_fileFields, report.device);
}

void CCsvOutput::WriteRow(const Row& row)
{
    std::string& text = m_out.Text();
    text += m_fileFields;
    for (const ColumnInfo& column : kRecordColumns) {
        text += ',';
        std::visit(CellWriter{text}, CellOf(row, column.column));
    }
    text += kLineEnd;
    m_out.Commit();
}
