// Stand-ins for the host's objects, handed to the plug-in's code in their
// place: each forwards every call, one for one, to the host's object through
// CallHost. The reference-counted ones hold one host reference for each of
// their own, so the host sees the same AddRef and Release calls.
#pragma once

#include "sdk/Converters.h"
#include "sdk/Enumerator.h"
#include "sdk/ImportTarget.h"
#include "sdk/PropertyList.h"
#include "sdk/Settings.h"
#include "boundary/Guards.h"

#include <cstddef>
#include <type_traits>

namespace Boundary {

// The stand-in of a reference-counted host object of interface I.
template <class I>
class CGuardedReference : public I {
public:
    // Takes over the reference host carries.
    explicit CGuardedReference(I* host) : m_host(host) {}

    void AddRef() final;
    // The host's answer; the stand-in dies with its last reference.
    bool Release() final;

protected:
    virtual ~CGuardedReference() = default;

    I* Host() const { return m_host; }

private:
    I* m_host;
    int m_references = 1;
};

// The stand-in of a host converter (IAngleConverter or IDistanceConverter).
template <class I>
class CGuardedConverter final : public CGuardedReference<I> {
public:
    // A stand-in taking over the reference hostConverter carries; null for
    // null.
    static I* Wrap(I* hostConverter);

    using CGuardedReference<I>::CGuardedReference;

    bool Convert(const wchar_t* text, double* value) override;

    // The parser takes a new converter nearly every record: the block of the
    // last one to die is kept for the next.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;
};

class CGuardedProvider final : public CGuardedReference<Plugin::IConverterProvider> {
public:
    static Plugin::IConverterProvider* Wrap(Plugin::IConverterProvider* hostProvider);

    using CGuardedReference::CGuardedReference;

    Plugin::IAngleConverter* GetAngleConverter(int formatCode) override;
    Plugin::IDistanceConverter* GetDistanceConverter(int formatCode) override;
};

// The target lent to one Import call, and the providers it hands out.
class CGuardedTarget final : public Plugin::IImportTarget {
public:
    explicit CGuardedTarget(Plugin::IImportTarget* host) : m_host(host) {}

    Plugin::IConverterProvider* GetConverterProvider() override;
    void SetCurrentFile(const wchar_t* path) override;
    void SetCurrentRecord(int index) override;
    void ReportError(const wchar_t* message) override;
    void SetProgress(float percent) override;
    void SetX(double value) override;
    void SetY(double value) override;
    void SetZ(double value) override;
    void SetOrientation(const wchar_t* station, const wchar_t* backsight) override;
    void SetOrientationAngle(double value) override;
    void SetCode(const wchar_t* code) override;
    void SetStationName(const wchar_t* name) override;
    void SetBacksightName(const wchar_t* name) override;
    void SetDate(const wchar_t* date) override;
    void SetStationHeight(double value) override;
    void SetPointName(const wchar_t* name) override;
    void SetVerticalAngle(double value) override;
    void SetHorizontalAngle(double value) override;
    void SetHeight(double value) override;
    void SetDistance(double value) override;
    void SetAngleMode(bool mode) override;
    void SetDistanceA(double value) override;
    void SetDistanceB(double value) override;

private:
    Plugin::IImportTarget* m_host;
};

// The file list lent to one Import call.
class CGuardedFiles final : public Plugin::IEnumerator<const wchar_t*> {
public:
    explicit CGuardedFiles(Plugin::IEnumerator<const wchar_t*>* host) : m_host(host) {}

    bool HasCurrent() override;
    void MoveNext() override;
    const wchar_t* Current() override;
    void Reset() override;

private:
    Plugin::IEnumerator<const wchar_t*>* m_host;
};

class CGuardedSettingsReader final : public Plugin::ISettingsReader {
public:
    explicit CGuardedSettingsReader(Plugin::ISettingsReader* host) : m_host(host) {}

    int ReadInt(const wchar_t* key, int defaultValue) override;

private:
    Plugin::ISettingsReader* m_host;
};

class CGuardedSettingsWriter final : public Plugin::ISettingsWriter {
public:
    explicit CGuardedSettingsWriter(Plugin::ISettingsWriter* host) : m_host(host) {}

    void WriteInt(const wchar_t* key, int value) override;

private:
    Plugin::ISettingsWriter* m_host;
};

// The property list of the open settings page.
class CGuardedPropertyList final : public Plugin::IPropertyList {
public:
    explicit CGuardedPropertyList(Plugin::IPropertyList* host = nullptr) : m_host(host) {}

    bool SetCaption(const wchar_t* caption) override;
    bool AddComboProperty(int id, bool flag, const wchar_t* label, Plugin::IEnumerator<Plugin::IComboItem*>* choices,
                          int current) override;
    bool GetValue(int id, int* value) override;

private:
    Plugin::IPropertyList* m_host;
};

// A host object lent to the plug-in for a call, as the plug-in's code gets
// it: its stand-in where the guards carry exceptions; where they are plain
// calls the object itself, which costs no call and no allocation more.
template <class Guarded, class Host>
class CLent {
public:
    explicit CLent(Host* host) : m_lent(host) {}

    Host* Get()
    {
        if constexpr (kCarriesExceptions)
            return &m_lent;
        else
            return m_lent;
    }

private:
    std::conditional_t<kCarriesExceptions, Guarded, Host*> m_lent;
};

} // namespace Boundary
