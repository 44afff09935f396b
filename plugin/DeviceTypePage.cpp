// The settings page: one combo property with the two instruments, whose
// choice becomes the device type.
#include "boundary/GuardedPlugin.h"
#include "sdk/RefPtr.h"
#include "resources/Messages.h"
#include "plugin/ImportPlugin.h"
#include "services/Texts.h"

namespace {

constexpr int kDeviceTypeProperty = 0;

} // namespace

void CImportPluginImpl::Initialize(Plugin::IPropertyList* list)
{
    m_propertyList = list;
    list->SetCaption(LoadText(IDS_DEVICE_PAGE_CAPTION).c_str());
    std::vector<std::pair<int, std::wstring>> choices;
    for (const int type : {DeviceType::k3TA5, DeviceType::k4TA5})
        choices.emplace_back(type, DeviceType::Name(type));
    const std::wstring label = LoadText(IDS_DEVICE_TYPE_LABEL);
    AddCombo(list, kDeviceTypeProperty, true, label.c_str(), choices, m_deviceType);
}

void CImportPluginImpl::OnValueChanged(int)
{
    // Without an open page there is no list to ask: the choice stays.
    if (!m_propertyList)
        return;
    int value = 0;
    m_propertyList->GetValue(kDeviceTypeProperty, &value);
    m_deviceType = value;
}

void CImportPluginImpl::OnClose(bool)
{
    // The list is the host's, borrowed while the page is open.
    m_propertyList = nullptr;
}

bool AddCombo(Plugin::IPropertyList* list, int id, bool flag, const wchar_t* label,
              const std::vector<std::pair<int, std::wstring>>& choices, int current)
{
    // Each item holds one reference while the list is being built; an item
    // the host did not keep dies with the vector.
    using ItemRef = Plugin::CRefPtr<Plugin::IComboItem>;
    std::vector<ItemRef> items;
    items.reserve(choices.size());
    for (const auto& [choiceId, text] : choices)
        items.push_back(ItemRef(new Boundary::CGuardedComboItem(choiceId, text.c_str())));
    Boundary::CGuardedEnumerator<decltype(items)> enumerator(items);
    return list->AddComboProperty(id, flag, label, &enumerator, current);
}
