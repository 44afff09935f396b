/*
 * Keeps what the plug-in puts on its settings page, its caption and combo properties, and answers
 * the plug-in's reads of a property's value, preferring a choice already made.
 */
#include "host/HostPropertyList.h"

#include "sdk/Bstr.h"

#include <memory>

namespace {

struct BstrFree {
    void operator()(wchar_t* text) const { SysFreeString(text); }
};
using UniqueBstr = std::unique_ptr<wchar_t, BstrFree>;

} // namespace

bool CHostPropertyList::SetCaption(const wchar_t* caption)
{
    m_caption = caption ? caption : L"";
    return true;
}

bool CHostPropertyList::AddComboProperty(int id, bool flag, const wchar_t* label,
                                         Plugin::IEnumerator<Plugin::IComboItem*>* choices, int current)
{
    ComboProperty property{id, flag, label ? label : L"", {}, current};
    for (choices->Reset(); choices->HasCurrent(); choices->MoveNext()) {
        Plugin::IComboItem* item = choices->Current();
        // The item's text is a BSTR owned here and freed by SysFreeString once it has been copied;
        // a null text gives an empty choice.
        const UniqueBstr text(item->GetText());
        property.choices.push_back({item->GetId(), text ? std::wstring(text.get()) : std::wstring()});
    }
    m_properties.push_back(std::move(property));
    return true;
}

bool CHostPropertyList::GetValue(int id, int* value)
{
    // A chosen value wins over the property's current one. With several properties of one id, the
    // first counts, and on false the value is left untouched.
    if (const auto chosen = m_chosen.find(id); chosen != m_chosen.end()) {
        *value = chosen->second;
        return true;
    }
    for (const ComboProperty& property : m_properties) {
        if (property.id == id) {
            *value = property.current;
            return true;
        }
    }
    return false;
}
