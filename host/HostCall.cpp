/*
 * Names each host operation, says what arguments it carries, and says whether it reports an object
 * id or a result; the trace writer combines these answers to turn one recorded call into one line.
 */
#include "host/HostCall.h"

// Every enumerator has its own case, so "?" comes back only for a value outside the enumeration,
// which the one-byte underlying type can still hold.
const char* OpName(HostOp op)
{
    switch (op) {
    case HostOp::GetConverterProvider: return "GetConverterProvider";
    case HostOp::SetCurrentFile: return "SetCurrentFile";
    case HostOp::SetCurrentRecord: return "SetCurrentRecord";
    case HostOp::ReportError: return "ReportError";
    case HostOp::SetProgress: return "SetProgress";
    case HostOp::SetX: return "SetX";
    case HostOp::SetY: return "SetY";
    case HostOp::SetZ: return "SetZ";
    case HostOp::SetOrientation: return "SetOrientation";
    case HostOp::SetOrientationAngle: return "SetOrientationAngle";
    case HostOp::SetCode: return "SetCode";
    case HostOp::SetStationName: return "SetStationName";
    case HostOp::SetBacksightName: return "SetBacksightName";
    case HostOp::SetDate: return "SetDate";
    case HostOp::SetStationHeight: return "SetStationHeight";
    case HostOp::SetPointName: return "SetPointName";
    case HostOp::SetVerticalAngle: return "SetVerticalAngle";
    case HostOp::SetHorizontalAngle: return "SetHorizontalAngle";
    case HostOp::SetHeight: return "SetHeight";
    case HostOp::SetDistance: return "SetDistance";
    case HostOp::SetAngleMode: return "SetAngleMode";
    case HostOp::SetDistanceA: return "SetDistanceA";
    case HostOp::SetDistanceB: return "SetDistanceB";
    case HostOp::GetAngleConverter: return "GetAngleConverter";
    case HostOp::GetDistanceConverter: return "GetDistanceConverter";
    case HostOp::Convert: return "Convert";
    case HostOp::AddRef: return "AddRef";
    case HostOp::Release: return "Release";
    }
    return "?";
}

HostArgs ArgsOf(HostOp op)
{
    // The answer decides which HostCall fields the trace writer reads: Text reads text, TwoTexts
    // reads text and text2, Integer, Float and Double read number, and Bool reads flag.
    switch (op) {
    case HostOp::GetConverterProvider:
    case HostOp::AddRef:
    case HostOp::Release:
        return HostArgs::None;
    case HostOp::SetCurrentFile:
    case HostOp::ReportError:
    case HostOp::SetCode:
    case HostOp::SetStationName:
    case HostOp::SetBacksightName:
    case HostOp::SetDate:
    case HostOp::SetPointName:
    case HostOp::Convert:
        return HostArgs::Text;
    case HostOp::SetOrientation:
        return HostArgs::TwoTexts;
    case HostOp::SetCurrentRecord:
    case HostOp::GetAngleConverter:
    case HostOp::GetDistanceConverter:
        return HostArgs::Integer;
    case HostOp::SetProgress:
        return HostArgs::Float;
    case HostOp::SetAngleMode:
        return HostArgs::Bool;
    // The remaining operations each take one double, among them SetX, SetStationHeight, the angles
    // and SetDistanceB.
    default:
        return HostArgs::Double;
    }
}

bool HasId(HostOp op)
{
    // This relies on the enumeration's order: GetAngleConverter and everything after it, up to
    // Release, act on a host object, and GetConverterProvider reports the provider it creates.
    return op >= HostOp::GetAngleConverter || op == HostOp::GetConverterProvider;
}

bool HasResult(HostOp op)
{
    return op == HostOp::Convert;
}
