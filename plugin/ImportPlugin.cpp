/*
 * Gives the plug-in its name, GUID and file filter, and loads and saves its one setting. Import
 * walks the host's file list and passes each path, together with the device type from the settings
 * or the page, to the free ImportFile.
 */
#include "plugin/ImportPlugin.h"

#include "sdk/Bstr.h"
#include "import/ImportFile.h"
#include "services/HResultError.h"

namespace {

// {6C51669F-D6A5-4385-8CEA-9BF91BD0E8AC}
constexpr GUID kPluginGuid = {0x6C51669F, 0xD6A5, 0x4385, {0x8C, 0xEA, 0x9B, 0xF9, 0x1B, 0xD0, 0xE8, 0xAC}};

} // namespace

BSTR CImportPluginImpl::GetName()
{
    // A new BSTR on every call, freed by the receiver.
    return SysAllocString(kName);
}

#ifdef PLUGIN_GUID_BY_RESULT_POINTER
GUID* CImportPluginImpl::GetGuid(GUID* result)
{
    *result = kPluginGuid;
    return result;
}
#else
GUID CImportPluginImpl::GetGuid()
{
    return kPluginGuid;
}
#endif

// The description is the name, through the virtual table, so that a class
// that renames the plug-in changes both.
BSTR CImportPluginImpl::GetDescription()
{
    return GetName();
}

BSTR CImportPluginImpl::GetFileFilter()
{
    return SysAllocString(kFileFilter);
}

void CImportPluginImpl::LoadSettings(Plugin::ISettingsReader* reader)
{
    // The 3TA5 is the value used when the host has none stored.
    m_deviceType = reader->ReadInt(DeviceType::kKey, DeviceType::k3TA5);
}

void CImportPluginImpl::SaveSettings(Plugin::ISettingsWriter* writer)
{
    writer->WriteInt(DeviceType::kKey, m_deviceType);
}

void CImportPluginImpl::Import(Plugin::IEnumerator<const wchar_t*>* files, Plugin::IImportTarget* target)
{
    // Reset comes first, since the enumerator may stand anywhere. Each path is copied because
    // Current is owned by the enumerator.
    for (files->Reset(); files->HasCurrent(); files->MoveNext()) {
        const std::wstring path = files->Current();
        ImportFile(path, target);
    }
}

void CImportPluginImpl::ImportFile(const std::wstring& path, Plugin::IImportTarget* target)
{
    ::ImportFile(path, m_deviceType, target);
}
