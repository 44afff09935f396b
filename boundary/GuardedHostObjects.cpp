#include "boundary/GuardedHostObjects.h"

#include "boundary/Guards.h"
#include "sdk/SpareBlock.h"

namespace Boundary {

using Plugin::IConverterProvider;
using Plugin::IEnumerator;
using Plugin::IImportTarget;
using Plugin::IPropertyList;
using Plugin::ISettingsReader;
using Plugin::ISettingsWriter;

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
        CallHost<&I::Release>(host);
        throw;
    }
}

template <class I>
Plugin::CSpareBlock g_spareConverter;

} // namespace

template <class I>
void CGuardedReference<I>::AddRef()
{
    CallHost<&I::AddRef>(m_host);
    ++m_references;
}

template <class I>
bool CGuardedReference<I>::Release()
{
    const bool destroyed = CallHost<&I::Release>(m_host);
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
    // bytes is sizeof(CGuardedConverter<I>), the same on every call for one I, because the class
    // is final and nothing derives from it.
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
    return CallHost<&I::Convert>(this->Host(), text, value);
}

// Other files link against these instantiations, because the member definitions exist only here.
// CGuardedProvider's base needs its own line, and a new converter interface needs lines here too.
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
        CallHost<&IConverterProvider::GetAngleConverter>(Host(), formatCode));
}

Plugin::IDistanceConverter* CGuardedProvider::GetDistanceConverter(int formatCode)
{
    return CGuardedConverter<Plugin::IDistanceConverter>::Wrap(
        CallHost<&IConverterProvider::GetDistanceConverter>(Host(), formatCode));
}

Plugin::IConverterProvider* CGuardedTarget::GetConverterProvider()
{
    return CGuardedProvider::Wrap(CallHost<&IImportTarget::GetConverterProvider>(m_host));
}

void CGuardedTarget::SetCurrentFile(const wchar_t* path)
{
    CallHost<&IImportTarget::SetCurrentFile>(m_host, path);
}

void CGuardedTarget::SetCurrentRecord(int index)
{
    CallHost<&IImportTarget::SetCurrentRecord>(m_host, index);
}

void CGuardedTarget::ReportError(const wchar_t* message)
{
    CallHost<&IImportTarget::ReportError>(m_host, message);
}

void CGuardedTarget::SetProgress(float percent)
{
    CallHost<&IImportTarget::SetProgress>(m_host, percent);
}

void CGuardedTarget::SetX(double value)
{
    CallHost<&IImportTarget::SetX>(m_host, value);
}

void CGuardedTarget::SetY(double value)
{
    CallHost<&IImportTarget::SetY>(m_host, value);
}

void CGuardedTarget::SetZ(double value)
{
    CallHost<&IImportTarget::SetZ>(m_host, value);
}

void CGuardedTarget::SetOrientation(const wchar_t* station, const wchar_t* backsight)
{
    CallHost<&IImportTarget::SetOrientation>(m_host, station, backsight);
}

void CGuardedTarget::SetOrientationAngle(double value)
{
    CallHost<&IImportTarget::SetOrientationAngle>(m_host, value);
}

void CGuardedTarget::SetCode(const wchar_t* code)
{
    CallHost<&IImportTarget::SetCode>(m_host, code);
}

void CGuardedTarget::SetStationName(const wchar_t* name)
{
    CallHost<&IImportTarget::SetStationName>(m_host, name);
}

void CGuardedTarget::SetBacksightName(const wchar_t* name)
{
    CallHost<&IImportTarget::SetBacksightName>(m_host, name);
}

void CGuardedTarget::SetDate(const wchar_t* date)
{
    CallHost<&IImportTarget::SetDate>(m_host, date);
}

void CGuardedTarget::SetStationHeight(double value)
{
    CallHost<&IImportTarget::SetStationHeight>(m_host, value);
}

void CGuardedTarget::SetPointName(const wchar_t* name)
{
    CallHost<&IImportTarget::SetPointName>(m_host, name);
}

void CGuardedTarget::SetVerticalAngle(double value)
{
    CallHost<&IImportTarget::SetVerticalAngle>(m_host, value);
}

void CGuardedTarget::SetHorizontalAngle(double value)
{
    CallHost<&IImportTarget::SetHorizontalAngle>(m_host, value);
}

void CGuardedTarget::SetHeight(double value)
{
    CallHost<&IImportTarget::SetHeight>(m_host, value);
}

void CGuardedTarget::SetDistance(double value)
{
    CallHost<&IImportTarget::SetDistance>(m_host, value);
}

void CGuardedTarget::SetAngleMode(bool mode)
{
    CallHost<&IImportTarget::SetAngleMode>(m_host, mode);
}

void CGuardedTarget::SetDistanceA(double value)
{
    CallHost<&IImportTarget::SetDistanceA>(m_host, value);
}

void CGuardedTarget::SetDistanceB(double value)
{
    CallHost<&IImportTarget::SetDistanceB>(m_host, value);
}

bool CGuardedFiles::HasCurrent()
{
    // The file list, the settings and the property list forward the same way; strings and values
    // the host returns pass back as they are.
    return CallHost<&IEnumerator<const wchar_t*>::HasCurrent>(m_host);
}

void CGuardedFiles::MoveNext()
{
    CallHost<&IEnumerator<const wchar_t*>::MoveNext>(m_host);
}

const wchar_t* CGuardedFiles::Current()
{
    return CallHost<&IEnumerator<const wchar_t*>::Current>(m_host);
}

void CGuardedFiles::Reset()
{
    CallHost<&IEnumerator<const wchar_t*>::Reset>(m_host);
}

int CGuardedSettingsReader::ReadInt(const wchar_t* key, int defaultValue)
{
    return CallHost<&ISettingsReader::ReadInt>(m_host, key, defaultValue);
}

void CGuardedSettingsWriter::WriteInt(const wchar_t* key, int value)
{
    CallHost<&ISettingsWriter::WriteInt>(m_host, key, value);
}

bool CGuardedPropertyList::SetCaption(const wchar_t* caption)
{
    return CallHost<&IPropertyList::SetCaption>(m_host, caption);
}

bool CGuardedPropertyList::AddComboProperty(int id, bool flag, const wchar_t* label,
                                            Plugin::IEnumerator<Plugin::IComboItem*>* choices, int current)
{
    // choices goes to the host as given and is not wrapped, unlike the converters the host hands
    // back.
    return CallHost<&IPropertyList::AddComboProperty>(m_host, id, flag, label, choices, current);
}

bool CGuardedPropertyList::GetValue(int id, int* value)
{
    return CallHost<&IPropertyList::GetValue>(m_host, id, value);
}

} // namespace Boundary
