// The host's objects that the plug-in is lent or handed: a target that throws
// where a plan says, its converter provider and converters, a file list and
// a property list. The ledger counts their references and the host's
// exception objects.
#pragma once

#include "sdk/Plugin.h"

struct CLedger {
    int created = 0; // reference-counted host objects handed to the plug-in
    int destroyed = 0;
    int addRefs = 0;
    int releases = 0;
    int excessReleases = 0; // Release on an object without references
    int errorsLive = 0; // CHostError objects alive
    int errorCopies = 0;
};

extern CLedger g_ledger;

// A class the host throws. Code() is -1 for an object copied as bytes
// instead of through its copy constructor.
class CHostError {
public:
    explicit CHostError(int code);
    CHostError(const CHostError& other);
    CHostError& operator=(const CHostError&) = delete;
    ~CHostError();

    int Code() const { return m_self == this ? m_code : -1; }

private:
    int m_code;
    const CHostError* m_self;
};

enum class HostOp { None, SetProgress, SetPointName, Convert };
// What the planned call throws. A rethrown error is thrown, caught and
// rethrown with throw; inside the call. An access violation is a structured
// exception, not a C++ one.
enum class Thrown { Int, HostError, RethrownHostError, AccessViolation };

// Which call of which operation throws what.
struct CThrowPlan {
    HostOp op = HostOp::None;
    int call = 0;
    Thrown thrown = Thrown::Int;
};

// The host side of one Import call: the target and what it saw.
class CTarget final : public Plugin::IImportTarget {
public:
    explicit CTarget(CThrowPlan plan = {}) : m_plan(plan) {}

    // Throws as planned when op is called.
    void Called(HostOp op);

    int Calls() const { return m_calls; }
    int PointNames() const { return m_pointNames; }
    int Conversions() const { return m_conversions; }
    int Messages() const { return m_messages; }

    Plugin::IConverterProvider* GetConverterProvider() override;
    void SetCurrentFile(const wchar_t*) override { ++m_calls; }
    void SetCurrentRecord(int) override { ++m_calls; }
    void ReportError(const wchar_t*) override { ++m_messages; }
    void SetProgress(float) override { Called(HostOp::SetProgress); }
    void SetX(double) override { ++m_calls; }
    void SetY(double) override { ++m_calls; }
    void SetZ(double) override { ++m_calls; }
    void SetOrientation(const wchar_t*, const wchar_t*) override { ++m_calls; }
    void SetOrientationAngle(double) override { ++m_calls; }
    void SetCode(const wchar_t*) override { ++m_calls; }
    void SetStationName(const wchar_t*) override { ++m_calls; }
    void SetBacksightName(const wchar_t*) override { ++m_calls; }
    void SetDate(const wchar_t*) override { ++m_calls; }
    void SetStationHeight(double) override { ++m_calls; }
    void SetPointName(const wchar_t*) override { Called(HostOp::SetPointName); }
    void SetVerticalAngle(double) override { ++m_calls; }
    void SetHorizontalAngle(double) override { ++m_calls; }
    void SetHeight(double) override { ++m_calls; }
    void SetDistance(double) override { ++m_calls; }
    void SetAngleMode(bool) override { ++m_calls; }
    void SetDistanceA(double) override { ++m_calls; }
    void SetDistanceB(double) override { ++m_calls; }

private:
    CThrowPlan m_plan;
    int m_planned = 0; // calls of the planned operation so far
    int m_calls = 0;
    int m_pointNames = 0;
    int m_conversions = 0;
    int m_messages = 0;
};

// The list of one file.
class CFileList final : public Plugin::IEnumerator<const wchar_t*> {
public:
    explicit CFileList(const wchar_t* path) : m_path(path) {}

    bool HasCurrent() override { return !m_done; }
    void MoveNext() override { m_done = true; }
    const wchar_t* Current() override { return m_path; }
    void Reset() override { m_done = false; }

private:
    const wchar_t* m_path;
    bool m_done = false;
};

// A settings page's list that reads every choice's text and keeps no item.
class CPropertyList final : public Plugin::IPropertyList {
public:
    bool SetCaption(const wchar_t*) override { return true; }
    bool AddComboProperty(int id, bool flag, const wchar_t* label, Plugin::IEnumerator<Plugin::IComboItem*>* choices,
                          int current) override;
    bool GetValue(int, int* value) override;
};
