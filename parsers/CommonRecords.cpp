// The job record and the pieces of station and observation records that both
// instruments share.
#include "parsers/JobDate.h"
#include "parsers/ParserBase.h"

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

// A blank station name leaves the rest of the record unread.
void CParserBase::ParseJobRecord()
{
    FlushBacksight();
    const CRecordWord station = WordAt(kStationWord);
    if (!station.HasText())
        return;
    m_target->SetStationName(station.TerminatedText());
    SetText(kCodeWord, &IImportTarget::SetCode);
    ParseDate(WordAt(kDateWord));

    if (const CRecordWord backsight = WordAt(kBacksightWord); backsight.HasText()) {
        m_target->SetBacksightName(backsight.TerminatedText());
        m_backsightName = backsight.Text();
        m_backsightPending = true;
    }

    if (const CRecordWord angleWord = WordAt(kBacksightAngleWord); angleWord.HasText() && !m_backsightName.empty()) {
        // The orientation stands even when its angle does not convert.
        m_target->SetOrientation(station.TerminatedText(), m_backsightName.c_str());
        double angle = 0.0;
        if (m_angleConverter->Convert(angleWord.TerminatedText(), &angle)) {
            m_backsightAngle = angle;
            m_target->SetOrientationAngle(angle);
        }
    }

    if (const CRecordWord heightWord = WordAt(kHeightWord); heightWord.HasText()) {
        double height = 0.0;
        if (m_distanceConverter->Convert(heightWord.TerminatedText(), &height)) {
            m_target->SetStationHeight(height);
            m_stationHeight = height;
        }
    }
}

void CParserBase::ParseDate(const CRecordWord& word)
{
    if (!word.IsPresent())
        return;
    if (const auto date = FormatJobDate(std::wstring(word.Text())))
        m_target->SetDate(date->c_str());
}

// Reports the back-sight of the previous job record as an observed point when
// no observation record named it. The stored angle belongs to that back-sight
// alone, so it is dropped here in every case: a later back-sight without an
// angle of its own must not be reported with this one's.
void CParserBase::FlushBacksight()
{
    if (!m_backsightPending) {
        m_backsightPending = true;
        m_backsightName.clear();
    } else {
        if (!m_backsightName.empty()) {
            m_target->SetPointName(m_backsightName.c_str());
            if (m_backsightAngle)
                m_target->SetHorizontalAngle(*m_backsightAngle);
        }
        m_backsightPending = false;
    }
    m_backsightAngle.reset();
}

// A blank station name leaves the code and coordinates unread.
void CParserBase::ParseStation()
{
    const CRecordWord name = WordAt(1);
    if (!name.HasText())
        return;
    m_target->SetStationName(name.TerminatedText());
    SetText(2, &IImportTarget::SetCode);
    ParseCoordinates(3);
}

// A blank point name leaves the code unread.
void CParserBase::ParsePointName(std::size_t codeIndex)
{
    const CRecordWord name = WordAt(1);
    if (!name.HasText())
        return;
    if (name.Text() == m_backsightName)
        m_backsightPending = false;
    m_target->SetPointName(name.TerminatedText());
    SetText(codeIndex, &IImportTarget::SetCode);
}

void CParserBase::ParseCoordinates(std::size_t first)
{
    SetDistanceValue(first, &IImportTarget::SetX);
    SetDistanceValue(first + 1, &IImportTarget::SetY);
    SetDistanceValue(first + 2, &IImportTarget::SetZ);
}

// The angle mode goes between the two angles, and only when the record has
// the second.
void CParserBase::ParseAngles(std::size_t first)
{
    SetAngleValue(first, &IImportTarget::SetHorizontalAngle);
    if (WordAt(first + 1).IsPresent())
        SendAngleMode();
    SetAngleValue(first + 1, &IImportTarget::SetVerticalAngle);
}
