#include "Parser3TA5.h"

using Plugin::IImportTarget;

void CParser3TA5::ParseTypeWord(const std::wstring& typeWord)
{
    switch (typeWord[2]) {
    case L'0':
        UseGonAngles(4);
        break;
    case L'1':
        UseDmsAngles();
        break;
    case L'2':
        UseGonAngles(3);
        break;
    default:
        break;
    }
}

void CParser3TA5::SendAngleMode()
{
    const wchar_t variant = TypeCharacter(1);
    const bool mode = (variant == L'0' || variant == L'2') && TypeCharacter(3) == L'0';
    Target().SetAngleMode(mode);
}

void CParser3TA5::ParseStationRecord()
{
    ParseStation();
    if (WordCount() > 6)
        SetDistanceValue(6, &IImportTarget::SetHeight);
}

void CParser3TA5::ParseObservationRecord()
{
    switch (TypeCharacter(1)) {
    case L'0':
    case L'2':
        ParsePolarObservation();
        break;
    case L'1':
        ParseCoordinateObservation();
        break;
    case L'3':
        ParseTwoDistanceObservation();
        break;
    default:
        break;
    }
}

void CParser3TA5::ParsePolarObservation()
{
    ParsePointName(2);
    if (WordCount() <= 3)
        return;
    SetDistanceValueOrZero(3, &IImportTarget::SetDistance);
    ParseAngles(4);
    if (WordCount() > 6)
        SetDistanceValue(6, &IImportTarget::SetHeight);
}

void CParser3TA5::ParseCoordinateObservation()
{
    ParsePointName(2);
    ParseCoordinates(3);
    if (WordCount() > 6)
        SetDistanceValue(6, &IImportTarget::SetHeight);
}

// The height of this kind of observation is the last job record's height
// value, sent just before the second distance.
void CParser3TA5::ParseTwoDistanceObservation()
{
    ParsePointName(2);
    if (WordCount() <= 3)
        return;
    SetDistanceValue(3, &IImportTarget::SetDistanceA);
    ParseAngles(4);
    if (WordCount() <= 6)
        return;
    if (StationHeight())
        Target().SetHeight(*StationHeight());
    SetDistanceValue(6, &IImportTarget::SetDistanceB);
}
