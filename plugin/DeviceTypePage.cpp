// The settings page: one combo property with the two instruments, whose
// choice becomes the device type.
#include "boundary/GuardedPlugin.h"
#include "resources/Messages.h"
#include "plugin/ImportPlugin.h"
#include "plugin/services/Texts.h"

namespace {

constexpr int kDeviceTypeProperty = 0;

} // namespace

void CImportPluginImpl::Initialize(Plugin::IPropertyList* list)
{
    m_propertyList = list;
    list->SetCaption(LoadText(IDS_DEVICE_PAGE_CAPTION).c_str());
    const std::vector<std::pair<int, std::wstring>> choices = {{0, L"3TA5"}, {1, L"4TA5"}};
    const std::wstring label = LoadText(IDS_DEVICE_TYPE_LABEL);
    AddCombo(list, kDeviceTypeProperty, true, label.c_str(), choices, m_deviceType);
}

void CImportPluginImpl::OnValueChanged(int)
{
    int value = 0;
    m_propertyList->GetValue(kDeviceTypeProperty, &value);
    m_deviceType = value;
}

void CImportPluginImpl::OnClose(bool) {}

namespace {

// The items of one combo property, each holding one reference for as long as
// the list is being built; an item the host did not keep dies with it.
class CComboItems {
public:
    CComboItems() = default;
    CComboItems(const CComboItems&) = delete;
    CComboItems& operator=(const CComboItems&) = delete;

    ~CComboItems()
    {
        for (Plugin::IComboItem* item : m_items)
            item->Release();
    }

    void Add(int id, const std::wstring& text)
    {
        m_items.reserve(m_items.size() + 1);
        auto* item = new Boundary::CGuardedComboItem(id, text.c_str());
        item->AddRef();
        m_items.push_back(item);
    }

    const std::vector<Plugin::IComboItem*>& Items() const { return m_items; }

private:
    std::vector<Plugin::IComboItem*> m_items;
};

} // namespace

bool AddCombo(Plugin::IPropertyList* list, int id, bool flag, const wchar_t* label,
              const std::vector<std::pair<int, std::wstring>>& choices, int current)
{
    CComboItems items;
    for (const auto& [choiceId, text] : choices)
        items.Add(choiceId, text);
    Boundary::CGuardedEnumerator<std::vector<Plugin::IComboItem*>> enumerator(items.Items());
    return list->AddComboProperty(id, flag, label, &enumerator, current);
}
