#include "host/cli/checks/RecordChecks.h"

#include "host/cli/checks/ValueRanges.h"
#include "host/SafeText.h"

#include "platform/AnsiToWide.h"

#include <boost/algorithm/string/trim.hpp>

#include <chrono>

namespace {

constexpr std::size_t kWordLength = 12;

// A calendar date written YYYYMMDD; out of line, as only a job record sends one.
[[gnu::noinline]] bool IsCalendarDate(std::wstring_view date)
{
    if (date.size() != 8 || date.find_first_not_of(L"0123456789") != std::wstring_view::npos)
        return false;
    const auto number = [date](std::size_t at, std::size_t length) {
        return std::stoi(std::wstring(date.substr(at, length)));
    };
    const std::chrono::year_month_day day{std::chrono::year(number(0, 4)),
                                          std::chrono::month(static_cast<unsigned>(number(4, 2))),
                                          std::chrono::day(static_cast<unsigned>(number(6, 2)))};
    return day.ok();
}

std::string Quoted(std::wstring_view text)
{
    return "\"" + VisibleText(text) + "\"";
}

std::string Word(std::string_view record, std::size_t index)
{
    if (record.size() < (index + 1) * kWordLength)
        return {};
    return boost::algorithm::trim_copy(std::string(record.substr(index * kWordLength, kWordLength)));
}

// A job (0), station (1) or observation (2) record's type word.
bool IsKnownType(std::string_view record)
{
    const std::string type = Word(record, 0);
    return type.size() >= 4 && type[0] >= '0' && type[0] <= '2';
}

bool HasName(std::string_view record)
{
    return !Word(record, 1).empty();
}

// A call the plug-in makes about the record's content.
bool SendsContent(const HostCall& call)
{
    switch (call.op) {
    case HostOp::SetCurrentFile:
    case HostOp::SetCurrentRecord:
    case HostOp::ReportError:
    case HostOp::SetProgress:
    case HostOp::GetConverterProvider: return false;
    case HostOp::Convert: return true;
    default: return Describe(call.op).callee == HostCallee::Target;
    }
}

} // namespace

void CRecordChecks::BeginFile(const std::filesystem::path& path, std::size_t recordLength)
{
    m_cursor.Open(path, recordLength);
    m_inRecord = false;
}

void CRecordChecks::OnCall(const HostCall& call)
{
    if (call.op == HostOp::SetCurrentRecord) {
        BeginRecord(static_cast<int>(call.number));
        return;
    }
    if (!m_inRecord || !SendsContent(call))
        return;
    m_sentSomething = true;
    switch (call.op) {
    case HostOp::SetStationName:
    case HostOp::SetPointName: m_named = true; return;
    case HostOp::Convert: OnConvert(call); return;
    case HostOp::SetDate:
        if (!IsCalendarDate(call.text))
            WarnQuoted(WarningKind::BadDate, "a date not in the calendar", call.text);
        break;
    default: break;
    }
    OnValue(call);
}

void CRecordChecks::OnConvert(const HostCall& call)
{
    m_lastConverted.assign(call.text);
    if (!call.flag)
        WarnQuoted(WarningKind::RefusedValue, "a value the converters refuse", call.text);
}

void CRecordChecks::OnValue(const HostCall& call)
{
    m_valuesWithoutName = m_valuesWithoutName || !m_named;
    const auto measure = Describe(call.op).measure;
    if (!measure)
        return;
    const ValueRange range = RangeOf(*measure);
    if (IsInRange(range, call.number))
        return;
    const char* problem = range == ValueRange::Angle           ? "an angle outside 0-360°"
                          : range == ValueRange::VerticalAngle ? "a vertical angle beyond 360°"
                                                               : "a negative distance";
    WarnQuoted(WarningKind::OutOfRange, problem, m_lastConverted);
}

void CRecordChecks::BeginRecord(int index)
{
    EndRecord();
    m_inRecord = index >= 0 && m_cursor.MoveTo(index);
    m_record = index;
    m_sentSomething = false;
    m_named = false;
    m_valuesWithoutName = false;
}

// A record of a type the plug-in reads that sent nothing was left unread for
// the want of a name; any other that sent nothing is of a type the plug-in
// does not recognise.
void CRecordChecks::EndRecord()
{
    if (!m_inRecord)
        return;
    m_inRecord = false;
    if (m_valuesWithoutName) {
        Warn(WarningKind::NoName, "a record with values but no name", RecordText());
        return;
    }
    if (m_sentSomething || boost::algorithm::trim_copy(std::string(m_cursor.Bytes())).empty())
        return;
    if (IsKnownType(m_cursor.Bytes()) && !HasName(m_cursor.Bytes()))
        Warn(WarningKind::NoName, "a record with values but no name", RecordText());
    else
        Warn(WarningKind::UnknownRecord, "a record whose type is not recognised", RecordText());
}

void CRecordChecks::Warn(WarningKind kind, const std::string& problem, const std::string& text)
{
    m_warnings.Add({kind, m_cursor.Line(), m_record, problem + ": " + text});
}

void CRecordChecks::WarnQuoted(WarningKind kind, const char* problem, std::wstring_view text)
{
    Warn(kind, problem, Quoted(text));
}

std::string CRecordChecks::RecordText() const
{
    const std::string_view bytes = m_cursor.Bytes();
    std::wstring text(bytes.size(), L'\0');
    const int count = Platform::AnsiToWide(bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                           static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(count, 0)));
    return Quoted(boost::algorithm::trim_right_copy(text));
}
