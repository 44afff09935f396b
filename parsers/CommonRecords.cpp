#include "parsers/CommonRecords.h"

#include "parsers/JobDate.h"

#include <algorithm>
#include <functional>

using Plugin::IImportTarget;

namespace {

// Words of the job record.
constexpr std::size_t kStationWord = 1;
constexpr std::size_t kCodeWord = 2;
constexpr std::size_t kDateWord = 3;
constexpr std::size_t kBacksightWord = 4;
constexpr std::size_t kBacksightAngleWord = 5;
constexpr std::size_t kHeightWord = 6;

} // namespace

void CCommonRecordsParser::ParseRecord(const std::wstring& record)
{
    if (ReadWords(record))
        DispatchRecord();
}

void CCommonRecordsParser::ParseRecord(std::string_view bytes, const Platform::ByteTable& table)
{
    if (ReadWords(bytes, table))
        DispatchRecord();
}

void CCommonRecordsParser::DispatchRecord()
{
    ParseTypeWord(WordAt(0).Text());
    switch (TypeCharacter(0)) {
    case L'0':
        ParseJobRecord();
        break;
    case L'1':
        ParseStationRecord();
        break;
    case L'2':
        ParseObservationRecord();
        break;
    default:
        return;
    }
    m_valid = true;
}

void CCommonRecordsParser::Finish()
{
    FlushBacksight();
}

// A blank station name leaves the rest of the record unread.
void CCommonRecordsParser::ParseJobRecord()
{
    FlushBacksight();
    const CRecordWord station = WordAt(kStationWord);
    if (!station.HasText())
        return;
    Target().SetStationName(station.TerminatedText());
    SetText(kCodeWord, &IImportTarget::SetCode);
    ParseDate(WordAt(kDateWord));

    if (const CRecordWord backsight = WordAt(kBacksightWord); backsight.HasText()) {
        Target().SetBacksightName(backsight.TerminatedText());
        m_backsightName = backsight.Text();
        m_backsightPending = true;
    }

    if (const CRecordWord angleWord = WordAt(kBacksightAngleWord); angleWord.HasText() && !m_backsightName.empty()) {
        // The orientation stands even when its angle does not convert.
        Target().SetOrientation(station.TerminatedText(), m_backsightName.c_str());
        m_backsightAngle = ConvertAngle(angleWord);
        if (m_backsightAngle)
            Target().SetOrientationAngle(*m_backsightAngle);
    }

    if (const CRecordWord heightWord = WordAt(kHeightWord); heightWord.HasText()) {
        if (const std::optional<double> height = ConvertDistance(heightWord)) {
            Target().SetStationHeight(*height);
            m_stationHeight = height;
        }
    }
}

void CCommonRecordsParser::ParseDate(const CRecordWord& word)
{
    if (!word.IsPresent())
        return;
    if (const auto date = FormatJobDate(std::wstring(word.Text())))
        Target().SetDate(date->c_str());
}

// Reports the back-sight of the previous job record as an observed point when
// no observation record named it. The stored angle belongs to that back-sight
// alone, so it is dropped here in every case: a later back-sight without an
// angle of its own must not be reported with this one's.
void CCommonRecordsParser::FlushBacksight()
{
    if (!m_backsightPending) {
        m_backsightPending = true;
        m_backsightName.clear();
    } else {
        if (!m_backsightName.empty()) {
            Target().SetPointName(m_backsightName.c_str());
            if (m_backsightAngle)
                Target().SetHorizontalAngle(*m_backsightAngle);
        }
        m_backsightPending = false;
    }
    m_backsightAngle.reset();
}

// A blank station name leaves the code and coordinates unread.
void CCommonRecordsParser::ParseStation()
{
    const CRecordWord name = WordAt(1);
    if (!name.HasText())
        return;
    Target().SetStationName(name.TerminatedText());
    SetText(2, &IImportTarget::SetCode);
    ParseCoordinates(3);
}

// A blank point name leaves the code unread.
void CCommonRecordsParser::ParsePointName(std::size_t codeIndex)
{
    const CRecordWord name = WordAt(1);
    if (!name.HasText())
        return;
    // Given a predicate, the comparison is a plain loop: names are too short
    // to pay for the call of wmemcmp that the default one makes.
    if (std::ranges::equal(name.Text(), m_backsightName, std::equal_to<>()))
        m_backsightPending = false;
    Target().SetPointName(name.TerminatedText());
    SetText(codeIndex, &IImportTarget::SetCode);
}

void CCommonRecordsParser::ParseCoordinates(std::size_t first)
{
    SetDistanceValue(first, &IImportTarget::SetX);
    SetDistanceValue(first + 1, &IImportTarget::SetY);
    SetDistanceValue(first + 2, &IImportTarget::SetZ);
}

// The angle mode goes between the two angles, and only when the record has
// the second.
void CCommonRecordsParser::ParseAngles(std::size_t first)
{
    SetAngleValue(first, &IImportTarget::SetHorizontalAngle);
    if (WordAt(first + 1).IsPresent())
        SendAngleMode();
    SetAngleValue(first + 1, &IImportTarget::SetVerticalAngle);
}
