/*
 * Reads the 3TA5's station and observation records for the shared job-record parser: each record's
 * type word selects the angle converter, and the variant character picks which words hold
 * distances, angles, coordinates or a second distance.
 */
#include "parsers/Parser3TA5.h"

using Plugin::IImportTarget;
using namespace std::string_view_literals;

void CParser3TA5::ParseTypeWord(std::wstring_view typeWord)
{
    // Unit '0' maps to format 4, '1' to degrees-minutes-seconds, '2' to format 3.
    SelectAngleConverter(typeWord[2], {4, 1, 3});
}

void CParser3TA5::SendAngleMode()
{
    // The flag is on only for variants '0' and '2' with mode character '0'.
    Target().SetAngleMode(AngleMode(L"02"sv, L'0'));
}

void CParser3TA5::ParseStationRecord()
{
    ParseStation();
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
    // A blank distance word is sent as zero.
    SetDistanceValueOrZero(3, &IImportTarget::SetDistance);
    ParseAngles(4);
    SetDistanceValue(6, &IImportTarget::SetHeight);
}

void CParser3TA5::ParseCoordinateObservation()
{
    ParsePointName(2);
    ParseCoordinates(3);
    SetDistanceValue(6, &IImportTarget::SetHeight);
}

// The height of this kind of observation is the last job record's height
// value, sent just before the second distance when the record has that word.
void CParser3TA5::ParseTwoDistanceObservation()
{
    ParsePointName(2);
    SetDistanceValue(3, &IImportTarget::SetDistanceA);
    ParseAngles(4);
    if (WordAt(6).IsPresent() && StationHeight())
        Target().SetHeight(*StationHeight());
    SetDistanceValue(6, &IImportTarget::SetDistanceB);
}
