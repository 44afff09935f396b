// A GoogleMock import target: every operation the plug-in may call. Use it as
// a StrictMock so that a call the test did not expect fails.
#pragma once

#include "sdk/ImportTarget.h"

#include <gmock/gmock.h>

// Each MOCK_METHOD overrides one IImportTarget operation with its exact signature, so a test sets
// actions and expectations per operation with EXPECT_CALL.
class CMockImportTarget : public Plugin::IImportTarget {
public:
    // The action a test sets decides which provider the plug-in gets; the parser harness returns
    // one created by the recording host's objects.
    MOCK_METHOD(Plugin::IConverterProvider*, GetConverterProvider, (), (override));
    // Text arguments arrive as const wchar_t pointers, so an expectation on them compares pointers
    // unless it uses a string matcher such as StrEq.
    MOCK_METHOD(void, SetCurrentFile, (const wchar_t*), (override));
    MOCK_METHOD(void, SetCurrentRecord, (int), (override));
    MOCK_METHOD(void, ReportError, (const wchar_t*), (override));
    MOCK_METHOD(void, SetProgress, (float), (override));
    MOCK_METHOD(void, SetX, (double), (override));
    MOCK_METHOD(void, SetY, (double), (override));
    MOCK_METHOD(void, SetZ, (double), (override));
    MOCK_METHOD(void, SetOrientation, (const wchar_t*, const wchar_t*), (override));
    MOCK_METHOD(void, SetOrientationAngle, (double), (override));
    MOCK_METHOD(void, SetCode, (const wchar_t*), (override));
    MOCK_METHOD(void, SetStationName, (const wchar_t*), (override));
    MOCK_METHOD(void, SetBacksightName, (const wchar_t*), (override));
    MOCK_METHOD(void, SetDate, (const wchar_t*), (override));
    MOCK_METHOD(void, SetStationHeight, (double), (override));
    MOCK_METHOD(void, SetPointName, (const wchar_t*), (override));
    MOCK_METHOD(void, SetVerticalAngle, (double), (override));
    MOCK_METHOD(void, SetHorizontalAngle, (double), (override));
    MOCK_METHOD(void, SetHeight, (double), (override));
    MOCK_METHOD(void, SetDistance, (double), (override));
    MOCK_METHOD(void, SetAngleMode, (bool), (override));
    // SetDistanceA and SetDistanceB are separate from SetDistance, and each needs its own
    // expectation.
    MOCK_METHOD(void, SetDistanceA, (double), (override));
    MOCK_METHOD(void, SetDistanceB, (double), (override));
};
