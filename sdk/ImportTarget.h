// The host's receiver of imported data. Not reference counted: the host lends
// it for one Import call. Values without a name attach to the station or
// point that the latest SetStationName or SetPointName named. Reserved slots
// keep the places of operations the plug-in never calls.
//
// Every operation: the plug-in calls it on the thread that called Import,
// during that call. A text passed is zero-terminated and the plug-in's,
// valid only during the call: the host copies what it keeps. The host may
// call the plug-in back from inside (the boundary's guards keep no state per
// thread), but must not release its last reference to the plug-in object
// there. Nothing is returned but what GetConverterProvider returns.
#pragma once

#include "sdk/Converters.h"

namespace Plugin {

class IImportTarget {
public:
    // The host's provider, with one reference for the plug-in, which releases
    // it when the file's parser is done.
    virtual IConverterProvider* GetConverterProvider() = 0;
    // The file about to be read, by the path Import was given.
    virtual void SetCurrentFile(const wchar_t* path) = 0;
    // The 0-based record about to be parsed; -1 before a file-level message.
    virtual void SetCurrentRecord(int index) = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    // A problem with the current record, or with the file when it is -1.
    virtual void ReportError(const wchar_t* message) = 0;
    // The share of the current file done, in per cent; 100 at its end.
    virtual void SetProgress(float percent) = 0;
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    // The current point's coordinates, as the distance converter read them.
    virtual void SetX(double value) = 0;
    virtual void SetY(double value) = 0;
    virtual void SetZ(double value) = 0;
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    // The station and the backsight an orientation angle is measured between.
    virtual void SetOrientation(const wchar_t* station, const wchar_t* backsight) = 0;
    // The orientation angle between them, as the angle converter read it.
    virtual void SetOrientationAngle(double value) = 0;
    // The current point's code.
    virtual void SetCode(const wchar_t* code) = 0;
    // Opens a station: the values that follow belong to it.
    virtual void SetStationName(const wchar_t* name) = 0;
    // The current station's backsight.
    virtual void SetBacksightName(const wchar_t* name) = 0;
    virtual void Reserved20() {}
    // The job's date: eight digits, YYYYMMDD.
    virtual void SetDate(const wchar_t* date) = 0;
    // The instrument's height at the current station, as the distance
    // converter read it.
    virtual void SetStationHeight(double value) = 0;
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    // Opens a point: the observation values that follow belong to it.
    virtual void SetPointName(const wchar_t* name) = 0;
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    // The current point's angles, as the angle converter read them.
    virtual void SetVerticalAngle(double value) = 0;
    virtual void SetHorizontalAngle(double value) = 0;
    // A height of the current record, as the distance converter read it.
    virtual void SetHeight(double value) = 0;
    // The current record's distance, as the distance converter read it.
    virtual void SetDistance(double value) = 0;
    // The record's angle mode, as its type word gives it.
    virtual void SetAngleMode(bool mode) = 0;
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    // The record's further distances, as the distance converter read them.
    virtual void SetDistanceA(double value) = 0;
    virtual void SetDistanceB(double value) = 0;

protected:
    ~IImportTarget() = default;
};

} // namespace Plugin
