#include "boundary/GuardedHostObjects.h"

#include "boundary/Guards.h"
#include "sdk/SpareBlock.h"

namespace Boundary {

namespace {

// A new stand-in for the reference host carries; when there is no memory for
// it, the reference goes back to the host before the failure leaves.
template <class Guarded, class I>
I* WrapReference(I* host)
{
    if (!host)
        return nullptr;
    try {
        return new Guarded(host);
    } catch (...) {
        CallHost([&] { host->Release(); });
        throw;
    }
}

template <class I>
Plugin::CSpareBlock g_spareConverter;

} // namespace

template <class I>
void CGuardedReference<I>::AddRef()
{
    CallHost([&] { m_host->AddRef(); });
    ++m_references;
}

template <class I>
bool CGuardedReference<I>::Release()
{
    const bool destroyed = CallHost([&] { return m_host->Release(); });
    if (--m_references == 0)
        delete this;
    return destroyed;
}

template <class I>
I* CGuardedConverter<I>::Wrap(I* hostConverter)
{
    return WrapReference<CGuardedConverter>(hostConverter);
}

template <class I>
void* CGuardedConverter<I>::operator new(std::size_t bytes)
{
    return g_spareConverter<I>.Take(bytes);
}

template <class I>
void CGuardedConverter<I>::operator delete(void* block, std::size_t) noexcept
{
    g_spareConverter<I>.Give(block);
}

template <class I>
bool CGuardedConverter<I>::Convert(const wchar_t* text, double* value)
{
    return CallHost([&] { return this->Host()->Convert(text, value); });
}

template class CGuardedReference<Plugin::IAngleConverter>;
template class CGuardedReference<Plugin::IDistanceConverter>;
template class CGuardedReference<Plugin::IConverterProvider>;
template class CGuardedConverter<Plugin::IAngleConverter>;
template class CGuardedConverter<Plugin::IDistanceConverter>;

Plugin::IConverterProvider* CGuardedProvider::Wrap(Plugin::IConverterProvider* hostProvider)
{
    return WrapReference<CGuardedProvider>(hostProvider);
}

Plugin::IAngleConverter* CGuardedProvider::GetAngleConverter(int formatCode)
{
    return CGuardedConverter<Plugin::IAngleConverter>::Wrap(
        CallHost([&] { return Host()->GetAngleConverter(formatCode); }));
}

Plugin::IDistanceConverter* CGuardedProvider::GetDistanceConverter(int formatCode)
{
    return CGuardedConverter<Plugin::IDistanceConverter>::Wrap(
        CallHost([&] { return Host()->GetDistanceConverter(formatCode); }));
}

Plugin::IConverterProvider* CGuardedTarget::GetConverterProvider()
{
    return CGuardedProvider::Wrap(CallHost([&] { return m_host->GetConverterProvider(); }));
}

void CGuardedTarget::SetCurrentFile(const wchar_t* path)
{
    CallHost([&] { m_host->SetCurrentFile(path); });
}

void CGuardedTarget::SetCurrentRecord(int index)
{
    CallHost([&] { m_host->SetCurrentRecord(index); });
}

void CGuardedTarget::ReportError(const wchar_t* message)
{
    CallHost([&] { m_host->ReportError(message); });
}

void CGuardedTarget::SetProgress(float percent)
{
    CallHost([&] { m_host->SetProgress(percent); });
}

void CGuardedTarget::SetX(double value)
{
    CallHost([&] { m_host->SetX(value); });
}

void CGuardedTarget::SetY(double value)
{
    CallHost([&] { m_host->SetY(value); });
}

void CGuardedTarget::SetZ(double value)
{
    CallHost([&] { m_host->SetZ(value); });
}

void CGuardedTarget::SetOrientation(const wchar_t* station, const wchar_t* backsight)
{
    CallHost([&] { m_host->SetOrientation(station, backsight); });
}

void CGuardedTarget::SetOrientationAngle(double value)
{
    CallHost([&] { m_host->SetOrientationAngle(value); });
}

void CGuardedTarget::SetCode(const wchar_t* code)
{
    CallHost([&] { m_host->SetCode(code); });
}

void CGuardedTarget::SetStationName(const wchar_t* name)
{
    CallHost([&] { m_host->SetStationName(name); });
}

void CGuardedTarget::SetBacksightName(const wchar_t* name)
{
    CallHost([&] { m_host->SetBacksightName(name); });
}

void CGuardedTarget::SetDate(const wchar_t* date)
{
    CallHost([&] { m_host->SetDate(date); });
}

void CGuardedTarget::SetStationHeight(double value)
{
    CallHost([&] { m_host->SetStationHeight(value); });
}

void CGuardedTarget::SetPointName(const wchar_t* name)
{
    CallHost([&] { m_host->SetPointName(name); });
}

void CGuardedTarget::SetVerticalAngle(double value)
{
    CallHost([&] { m_host->SetVerticalAngle(value); });
}

void CGuardedTarget::SetHorizontalAngle(double value)
{
    CallHost([&] { m_host->SetHorizontalAngle(value); });
}

void CGuardedTarget::SetHeight(double value)
{
    CallHost([&] { m_host->SetHeight(value); });
}

void CGuardedTarget::SetDistance(double value)
{
    CallHost([&] { m_host->SetDistance(value); });
}

void CGuardedTarget::SetAngleMode(bool mode)
{
    CallHost([&] { m_host->SetAngleMode(mode); });
}

void CGuardedTarget::SetDistanceA(double value)
{
    CallHost([&] { m_host->SetDistanceA(value); });
}

void CGuardedTarget::SetDistanceB(double value)
{
    CallHost([&] { m_host->SetDistanceB(value); });
}

bool CGuardedFiles::HasCurrent()
{
    return CallHost([&] { return m_host->HasCurrent(); });
}

void CGuardedFiles::MoveNext()
{
    CallHost([&] { m_host->MoveNext(); });
}

const wchar_t* CGuardedFiles::Current()
{
    return CallHost([&] { return m_host->Current(); });
}

void CGuardedFiles::Reset()
{
    CallHost([&] { m_host->Reset(); });
}

int CGuardedSettingsReader::ReadInt(const wchar_t* key, int defaultValue)
{
    return CallHost([&] { return m_host->ReadInt(key, defaultValue); });
}

void CGuardedSettingsWriter::WriteInt(const wchar_t* key, int value)
{
    CallHost([&] { m_host->WriteInt(key, value); });
}

bool CGuardedPropertyList::SetCaption(const wchar_t* caption)
{
    return CallHost([&] { return m_host->SetCaption(caption); });
}

bool CGuardedPropertyList::AddComboProperty(int id, bool flag, const wchar_t* label,
                                            Plugin::IEnumerator<Plugin::IComboItem*>* choices, int current)
{
    return CallHost([&] { return m_host->AddComboProperty(id, flag, label, choices, current); });
}

bool CGuardedPropertyList::GetValue(int id, int* value)
{
    return CallHost([&] { return m_host->GetValue(id, value); });
}

} // namespace Boundary
