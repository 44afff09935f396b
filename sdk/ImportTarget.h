// The host's receiver of imported data. Not reference counted: the host lends
// it for one Import call. Texts are zero-terminated and valid only during the
// call. Values without a name attach to the station or point that the latest
// SetStationName or SetPointName named. Reserved slots keep the places of
// operations the plug-in never calls.
#pragma once

#include "sdk/Converters.h"

namespace Plugin {

class IImportTarget {
public:
    // One reference for the caller.
    virtual IConverterProvider* GetConverterProvider() = 0;
    virtual void SetCurrentFile(const wchar_t* path) = 0;
    // The 0-based record about to be parsed; -1 before a file-level message.
    virtual void SetCurrentRecord(int index) = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void ReportError(const wchar_t* message) = 0;
    virtual void SetProgress(float percent) = 0;
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void SetX(double value) = 0;
    virtual void SetY(double value) = 0;
    virtual void SetZ(double value) = 0;
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void SetOrientation(const wchar_t* station, const wchar_t* backsight) = 0;
    virtual void SetOrientationAngle(double value) = 0;
    virtual void SetCode(const wchar_t* code) = 0;
    virtual void SetStationName(const wchar_t* name) = 0;
    virtual void SetBacksightName(const wchar_t* name) = 0;
    virtual void Reserved20() {}
    // Eight digits, YYYYMMDD.
    virtual void SetDate(const wchar_t* date) = 0;
    virtual void SetStationHeight(double value) = 0;
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void SetPointName(const wchar_t* name) = 0;
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    virtual void SetVerticalAngle(double value) = 0;
    virtual void SetHorizontalAngle(double value) = 0;
    virtual void SetHeight(double value) = 0;
    virtual void SetDistance(double value) = 0;
    virtual void SetAngleMode(bool mode) = 0;
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void SetDistanceA(double value) = 0;
    virtual void SetDistanceB(double value) = 0;

protected:
    ~IImportTarget() = default;
};

} // namespace Plugin
