/*
 * Reads the 4TA5's station and observation records for the shared job-record parser: each record's
 * type word selects the angle converter, the point name and code are read once, and the variant
 * character then sets where angles, coordinates and distances lie among the nine words.
 */
#include "parsers/Parser4TA5.h"

using Plugin::IImportTarget;
using namespace std::string_view_literals;

void CParser4TA5::ParseTypeWord(std::wstring_view typeWord)
{
    // Unit '0' maps to degrees-minutes-seconds, '1' to format 3, '2' to format 4.
    SelectAngleConverter(typeWord[2], {1, 3, 4});
}

void CParser4TA5::SendAngleMode()
{
    // The flag is on only for variants '0' and '1' with mode character '2'.
    Target().SetAngleMode(AngleMode(L"01"sv, L'2'));
}

void CParser4TA5::ParseStationRecord()
{
    ParseStation();
}

// The point name and code come first, whatever the variant.
void CParser4TA5::ParseObservationRecord()
{
    ParsePointName(2);
    switch (TypeCharacter(1)) {
    case L'0':
        ParseAngleObservation();
        break;
    case L'1':
        ParseAngleDistanceObservation();
        break;
    case L'2':
        ParseCoordinateObservation();
        break;
    case L'3':
        ParseTwoDistanceObservation();
        break;
    default:
        break;
    }
}

void CParser4TA5::ParseAngleObservation()
{
    ParseAngles(3);
    SetDistanceValue(5, &IImportTarget::SetHeight);
}

void CParser4TA5::ParseAngleDistanceObservation()
{
    ParseAngles(3);
    SetDistanceValueOrZero(5, &IImportTarget::SetDistance);
    SetDistanceValue(6, &IImportTarget::SetHeight);
}

void CParser4TA5::ParseCoordinateObservation()
{
    ParseCoordinates(3);
    ParseAngles(6);
    SetDistanceValueOrZero(8, &IImportTarget::SetDistance);
}

void CParser4TA5::ParseTwoDistanceObservation()
{
    SetDistanceValue(3, &IImportTarget::SetDistanceA);
    SetDistanceValue(4, &IImportTarget::SetDistanceB);
    ParseAngles(5);
    SetDistanceValueOrZero(7, &IImportTarget::SetDistance);
    SetDistanceValue(8, &IImportTarget::SetHeight);
}
