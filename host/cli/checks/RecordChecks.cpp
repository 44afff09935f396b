#include "host/cli/checks/RecordChecks.h"

#include "host/cli/checks/ValueRanges.h"
#include "host/recording/NumberText.h"
#include "host/recording/SafeText.h"

#include "platform/AnsiToWide.h"

#include "resources/Instruments.h"
#include "resources/RecordLayout.h"

#include <algorithm>
#include <chrono>
#include <utility>

using DeviceType::kWordLength;

namespace {

// A calendar date written YYYYMMDD.
bool IsCalendarDate(std::wstring_view date)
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
    std::string quoted(1, '"');
    quoted += VisibleText(text);
    quoted += '"';
    return quoted;
}

// The digits of a value's text, without the signs, the dots the converters
// put in and the zeros that pad it in front.
std::wstring Digits(std::wstring_view text)
{
    std::wstring digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    digits.erase(0, std::min(digits.find_first_not_of(L'0'), digits.size()));
    return digits;
}

// A field's name with its article, as a warning begins it.
std::string WithArticle(std::string_view name)
{
    const bool vowelSound = name == "X" || name.find_first_of("aeiou") == 0;
    return (vowelSound ? "an " : "a ") + std::string(name);
}

// Whether a word of the field is converted, by an angle converter or by a
// distance converter as asked.
bool ConvertedBy(DeviceType::WordField field, bool angleConverter)
{
    using enum DeviceType::WordField;
    const bool angle = field == HorizontalAngle || field == VerticalAngle || field == OrientationAngle;
    return MeasureOf(field) && angle == angleConverter;
}

} // namespace

void CRecordChecks::BeginFile(const std::wstring& path, int deviceType, FileBytesOrigin origin)
{
    m_deviceType = deviceType;
    m_bytes.emplace(m_warnings, std::move(origin));
    m_lengths.emplace(m_cursor.Text());
    m_cursor.Open(path, DeviceType::RecordLength(deviceType), *m_bytes, *m_lengths);
    m_distanceConverters.clear();
    m_inRecord = false;
}

void CRecordChecks::EndFile()
{
    EndRecord();
    m_cursor.ReadToEnd();
    m_bytes->EndFile();
}

PerHostOp<bool> CRecordChecks::CallsHeard()
{
    return TabulateHostOps([](HostOp op) {
        return op == HostOp::SetCurrentRecord || op == HostOp::GetDistanceConverter || kSendsContent[op];
    });
}

void CRecordChecks::AddDistanceConverter(int id)
{
    m_distanceConverters.push_back(id);
}

void CRecordChecks::CheckDate(std::wstring_view date)
{
    if (!IsCalendarDate(date))
        Warn(WarningKind::BadDate, "a date not in the calendar", Quoted(date));
}

// The text is kept last, so that its copy ends the call.
void CRecordChecks::OnConvert(const HostCall& call)
{
    if (!call.flag)
        WarnRefused(call.text, call.id);
    m_lastConverter = call.id;
    m_convertedPending = call.flag;
    m_lastConverted.Assign(call.text);
}

void CRecordChecks::WarnRefused(std::wstring_view converted, int converter)
{
    WarnValue(WarningKind::RefusedValue, RefusedField(converter, converted) + " the converters refuse", converted,
              converter);
}

void CRecordChecks::WarnOutOfRange(Measure measure, double value, bool converted)
{
    const ValueRange range = RangeOf(measure);
    const char* problem = range == ValueRange::Distance ? " below zero" : " outside 0-360°";
    if (range == ValueRange::VerticalAngle)
        problem = " beyond 360°";
    const std::string what = WithArticle(NameOf(measure)) + problem;
    if (converted) {
        WarnValue(WarningKind::OutOfRange, what, m_lastConverted.View(), m_lastConverter);
        return;
    }
    // A value sent later than its word was converted (a back-sight reported
    // at the end of its job) is quoted as the number it is.
    std::string number;
    AppendShortest(number, value);
    Warn(WarningKind::OutOfRange, what, "\"" + number + "\"");
}

void CRecordChecks::BeginRecord(int index)
{
    EndRecord();
    m_inRecord = index >= 0 && m_cursor.MoveTo(index);
    m_record = index;
    m_sentSomething = false;
    m_named = false;
    m_valuesWithoutName = false;
    m_angleModeSent = false;
    if (m_inRecord && m_cursor.Bytes().size() % kWordLength != 0)
        CheckTail();
}

// A record's characters after its last whole word are never read.
void CRecordChecks::CheckTail()
{
    const std::string_view bytes = m_cursor.Bytes();
    const CRecordText& text = m_cursor.Text();
    const std::string_view tail = bytes.substr(bytes.size() / kWordLength * kWordLength);
    if (m_cursor.Type() && text.TrimmedLength(tail) > 0)
        Warn(WarningKind::CutShort, "a record cut short: its last characters make no whole word and are not read",
             Quoted(text.Widen(tail)));
}

// An observation of a variant neither instrument has: the 4TA5 sends its name
// and code all the same, but none of its values.
bool CRecordChecks::OfUnknownVariant() const
{
    const std::optional<RecordType> type = m_cursor.Type();
    return type && type->digit == DeviceType::kObservationRecord
           && std::ranges::find(DeviceType::kObservationVariants, type->variant)
                  == DeviceType::kObservationVariants.end();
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
    const CRecordText& text = m_cursor.Text();
    if (m_sentSomething && OfUnknownVariant())
        Warn(WarningKind::UnknownRecord, "an observation of a variant neither instrument has", RecordText());
    if (m_sentSomething || text.TrimmedLength(m_cursor.Bytes()) == 0)
        return;
    const std::optional<RecordType> type = m_cursor.Type();
    if (type && type->digit >= L'0' && type->digit <= L'2' && text.Word(m_cursor.Bytes(), 1)->empty())
        Warn(WarningKind::NoName, "a record with values but no name", RecordText());
    else
        Warn(WarningKind::UnknownRecord, "a record whose type is not recognised", RecordText());
}

void CRecordChecks::Warn(WarningKind kind, const std::string& problem, const std::string& text)
{
    m_warnings.Add({kind, m_cursor.Line(), m_record, problem + ": " + text});
}

void CRecordChecks::WarnValue(WarningKind kind, const std::string& problem, std::wstring_view converted,
                              int converter)
{
    Warn(kind, problem, Quoted(FileWord(converted, converter)));
}

std::string CRecordChecks::RefusedField(int converter, std::wstring_view converted) const
{
    const std::optional<RecordType> type = m_cursor.Type();
    const std::optional<std::size_t> word = GivenWord(converted, converter);
    if (type && word) {
        if (const auto measure = MeasureOf(DeviceType::FieldOfWord(m_deviceType, type->digit, type->variant, *word)))
            return WithArticle(NameOf(*measure));
    }
    const bool angle = IsAngleConverter(converter);
    if (type && type->digit == DeviceType::kJobRecord)
        return angle ? "an orientation angle" : "a station height";
    if (!angle)
        return "a distance, height or coordinate";
    return m_angleModeSent ? "a vertical angle" : "a horizontal angle";
}

bool CRecordChecks::IsAngleConverter(int converter) const
{
    return std::find(m_distanceConverters.begin(), m_distanceConverters.end(), converter)
        == m_distanceConverters.end();
}

// The converters pad a word with zeros and put dots in it; the word with the
// same digits is the one they were given. Of two such words, the one whose
// field the converter reads (an angle or a length) is taken.
std::optional<std::size_t> CRecordChecks::GivenWord(std::wstring_view converted, int converter) const
{
    const std::wstring digits = Digits(converted);
    const std::string_view bytes = m_cursor.Bytes();
    const std::optional<RecordType> type = m_cursor.Type();
    const bool angle = IsAngleConverter(converter);
    std::optional<std::size_t> found;
    for (std::size_t k = 1; k * kWordLength < bytes.size(); ++k) {
        const std::optional<std::wstring> word = m_cursor.Text().Word(bytes, k);
        // A word of no digits is the one given only when it is the same text.
        if (!word || word->empty() || Digits(*word) != digits || (digits.empty() && *word != converted))
            continue;
        if (type && ConvertedBy(DeviceType::FieldOfWord(m_deviceType, type->digit, type->variant, k), angle))
            return k;
        found = found ? found : k;
    }
    return found;
}

// Where no word is found, the text the converter was given stands.
std::wstring CRecordChecks::FileWord(std::wstring_view converted, int converter) const
{
    const std::optional<std::size_t> word = GivenWord(converted, converter);
    return word ? *m_cursor.Text().Word(m_cursor.Bytes(), *word) : std::wstring(converted);
}

std::string CRecordChecks::RecordText() const
{
    const std::wstring text = m_cursor.Text().Widen(m_cursor.Bytes());
    return Quoted(std::wstring_view(text).substr(0, m_cursor.Text().TrimmedLength(m_cursor.Bytes())));
}
