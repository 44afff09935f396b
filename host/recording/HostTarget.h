// The host's import target: reports every call to a sink and hands out
// converter providers made by the run's host objects.
#pragma once

#include "sdk/ImportTarget.h"
#include "host/recording/HostCall.h"
#include "host/recording/HostObjects.h"

// Each setter forwards to Text or Number with its HostOp; int and float arguments widen to double,
// which holds them exactly, so one report path serves every numeric argument.
class CHostTarget : public Plugin::IImportTarget {
public:
    // Holds references to the sink and the objects, so both must outlive the target.
    CHostTarget(IHostCallSink& sink, CHostObjects& objects) : m_sink(sink), m_objects(objects) {}

    // Defined out of line because it also creates a host object through m_objects.
    Plugin::IConverterProvider* GetConverterProvider() override;
    void SetCurrentFile(const wchar_t* path) override { Text(HostOp::SetCurrentFile, path); }
    // The record index goes out in call.number as a double, e.g. 42 becomes 42.0.
    void SetCurrentRecord(int index) override { Number(HostOp::SetCurrentRecord, index); }
    void ReportError(const wchar_t* message) override { Text(HostOp::ReportError, message); }
    // The float percent widens exactly, so the report keeps its value.
    void SetProgress(float percent) override { Number(HostOp::SetProgress, percent); }
    void SetX(double value) override { Number(HostOp::SetX, value); }
    void SetY(double value) override { Number(HostOp::SetY, value); }
    void SetZ(double value) override { Number(HostOp::SetZ, value); }
    // The station goes in text and the back-sight in text2.
    void SetOrientation(const wchar_t* station, const wchar_t* backsight) override;
    void SetOrientationAngle(double value) override { Number(HostOp::SetOrientationAngle, value); }
    void SetCode(const wchar_t* code) override { Text(HostOp::SetCode, code); }
    void SetStationName(const wchar_t* name) override { Text(HostOp::SetStationName, name); }
    void SetBacksightName(const wchar_t* name) override { Text(HostOp::SetBacksightName, name); }
    void SetDate(const wchar_t* date) override { Text(HostOp::SetDate, date); }
    void SetStationHeight(double value) override { Number(HostOp::SetStationHeight, value); }
    void SetPointName(const wchar_t* name) override { Text(HostOp::SetPointName, name); }
    void SetVerticalAngle(double value) override { Number(HostOp::SetVerticalAngle, value); }
    void SetHorizontalAngle(double value) override { Number(HostOp::SetHorizontalAngle, value); }
    void SetHeight(double value) override { Number(HostOp::SetHeight, value); }
    void SetDistance(double value) override { Number(HostOp::SetDistance, value); }
    // The mode goes in flag, not in number.
    void SetAngleMode(bool mode) override;
    void SetDistanceA(double value) override { Number(HostOp::SetDistanceA, value); }
    void SetDistanceB(double value) override { Number(HostOp::SetDistanceB, value); }

private:
    // Fills only text; number, flag and id keep their HostCall defaults of 0, false and 0.
    void Text(HostOp op, const wchar_t* text);
    // Fills only number, leaving text empty and id 0.
    void Number(HostOp op, double value);

    IHostCallSink& m_sink;
    // Used only to create the converter provider.
    CHostObjects& m_objects;
};
