// A host that does as little as a host can, so that the benchmarks measure
// the plug-in: the target counts the calls it receives, and the converters
// accept every text and write its first character as the value.
#pragma once

#include "sdk/ImportTarget.h"

#include <cstdint>

// Reference counting as the host's objects do it: count 1 at birth, for the
// reference handed to the caller; destroyed at 0.
template <class I>
class CMinimalObject : public I {
public:
    void AddRef() override { ++m_count; }
    bool Release() override
    {
        if (--m_count > 0)
            return false;
        delete this;
        return true;
    }

protected:
    virtual ~CMinimalObject() = default;

private:
    int m_count = 1;
};

template <class I>
class CMinimalConverter final : public CMinimalObject<I> {
public:
    bool Convert(const wchar_t* text, double* value) override
    {
        *value = static_cast<double>(*text);
        return true;
    }
};

class CMinimalProvider final : public CMinimalObject<Plugin::IConverterProvider> {
public:
    Plugin::IAngleConverter* GetAngleConverter(int) override { return new CMinimalConverter<Plugin::IAngleConverter>(); }
    Plugin::IDistanceConverter* GetDistanceConverter(int) override
    {
        return new CMinimalConverter<Plugin::IDistanceConverter>();
    }
};

class CMinimalTarget final : public Plugin::IImportTarget {
public:
    // Every call made on the target so far.
    std::uint64_t Calls() const { return m_calls; }

    Plugin::IConverterProvider* GetConverterProvider() override
    {
        ++m_calls;
        return new CMinimalProvider();
    }
    void SetCurrentFile(const wchar_t*) override { ++m_calls; }
    void SetCurrentRecord(int) override { ++m_calls; }
    void ReportError(const wchar_t*) override { ++m_calls; }
    void SetProgress(float) override { ++m_calls; }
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
    void SetPointName(const wchar_t*) override { ++m_calls; }
    void SetVerticalAngle(double) override { ++m_calls; }
    void SetHorizontalAngle(double) override { ++m_calls; }
    void SetHeight(double) override { ++m_calls; }
    void SetDistance(double) override { ++m_calls; }
    void SetAngleMode(bool) override { ++m_calls; }
    void SetDistanceA(double) override { ++m_calls; }
    void SetDistanceB(double) override { ++m_calls; }

private:
    std::uint64_t m_calls = 0;
};
