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

void CParserBase::ParseJobRecord()
{
    FlushBacksight();
    const std::size_t n = m_words.size();
    const std::wstring& station = m_words[kStationWord];
    if (station.empty())
        return;
    m_target->SetStationName(station.c_str());

    if (n <= kCodeWord)
        return;
    if (!m_words[kCodeWord].empty())
        m_target->SetCode(m_words[kCodeWord].c_str());

    if (n <= kDateWord)
        return;
    ParseDate(m_words[kDateWord]);

    if (n <= kBacksightWord)
        return;
    if (!m_words[kBacksightWord].empty()) {
        m_target->SetBacksightName(m_words[kBacksightWord].c_str());
        m_backsightName = m_words[kBacksightWord];
        m_backsightPending = true;
    }

    if (n <= kBacksightAngleWord)
        return;
    if (!m_words[kBacksightAngleWord].empty() && !m_backsightName.empty()) {
        // The orientation stands even when its angle does not convert.
        m_target->SetOrientation(station.c_str(), m_backsightName.c_str());
        double angle = 0.0;
        if (m_angleConverter->Convert(m_words[kBacksightAngleWord].c_str(), &angle)) {
            m_backsightAngle = angle;
            m_target->SetOrientationAngle(angle);
        }
    }

    if (n <= kHeightWord)
        return;
    if (!m_words[kHeightWord].empty()) {
        double height = 0.0;
        if (m_distanceConverter->Convert(m_words[kHeightWord].c_str(), &height)) {
            m_target->SetStationHeight(height);
            m_stationHeight = height;
        }
    }
}

void CParserBase::ParseDate(const std::wstring& word)
{
    if (const auto date = FormatJobDate(word))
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

void CParserBase::ParseStation()
{
    const std::wstring& name = m_words[1];
    if (name.empty())
        return;
    m_target->SetStationName(name.c_str());
    if (m_words.size() <= 2)
        return;
    if (!m_words[2].empty())
        m_target->SetCode(m_words[2].c_str());
    ParseCoordinates(3);
}

void CParserBase::ParsePointName(std::size_t codeIndex)
{
    const std::wstring& name = m_words[1];
    if (name.empty())
        return;
    if (name == m_backsightName)
        m_backsightPending = false;
    m_target->SetPointName(name.c_str());
    if (codeIndex < m_words.size() && !m_words[codeIndex].empty())
        m_target->SetCode(m_words[codeIndex].c_str());
}

void CParserBase::ParseCoordinates(std::size_t first)
{
    const Setter setters[] = {&IImportTarget::SetX, &IImportTarget::SetY, &IImportTarget::SetZ};
    for (std::size_t k = 0; k < 3; ++k) {
        if (first + k >= m_words.size())
            return;
        SetDistanceValue(first + k, setters[k]);
    }
}

void CParserBase::ParseAngles(std::size_t first)
{
    if (first >= m_words.size())
        return;
    SetAngleValue(first, &IImportTarget::SetHorizontalAngle);
    if (first + 1 >= m_words.size())
        return;
    SendAngleMode();
    SetAngleValue(first + 1, &IImportTarget::SetVerticalAngle);
}
