// The plug-in object: its identity, its one setting (the instrument), its
// settings page and the import of file lists.
#pragma once

#include "resources/Instruments.h"
#include "sdk/PluginImpl.h"

#include <string>
#include <utility>
#include <vector>

class CImportPluginImpl : public Plugin::CPluginImpl<Plugin::IGroundBasedMIP> {
public:
    static constexpr int kType = 2;
    static constexpr wchar_t kName[] = L"3TA5, 4TA5";
    static constexpr wchar_t kFileFilter[] = L"*.txt;*.rsv";

    BSTR GetName() override;
#ifdef PLUGIN_GUID_BY_RESULT_POINTER
    GUID* GetGuid(GUID* result) override;
    using Plugin::IPlugin::GetGuid;
#else
    GUID GetGuid() override;
#endif
    int GetType() override { return kType; }
    void LoadSettings(Plugin::ISettingsReader* reader) override;
    void SaveSettings(Plugin::ISettingsWriter* writer) override;
    BSTR GetFileFilter() override;
    BSTR GetDescription() override;
    void Import(Plugin::IEnumerator<const wchar_t*>* files, Plugin::IImportTarget* target) override;

    // The settings page, on which the user picks the instrument.
    void Initialize(Plugin::IPropertyList* list) override;
    bool CanAccept() override { return true; }
    bool CanCancel() override { return true; }
    void OnValueChanged(int propertyId) override;
    void OnClose(bool accepted) override;

private:
    // Imports one data file into target; problems with the file are reported
    // to target, failures of the plug-in's machinery raised.
    void ImportFile(const std::wstring& path, Plugin::IImportTarget* target);

    Plugin::IPropertyList* m_propertyList = nullptr; // borrowed from the open page
    int m_deviceType = DeviceType::k3TA5; // any other value the 4TA5
};

// Adds one combo property whose choices are the (id, text) pairs, in order;
// returns the list's answer.
bool AddCombo(Plugin::IPropertyList* list, int id, bool flag, const wchar_t* label,
              const std::vector<std::pair<int, std::wstring>>& choices, int current);
