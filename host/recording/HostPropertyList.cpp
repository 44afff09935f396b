/*
 * Keeps the caption and combo properties the plug-in adds, copying every text, and answers value
 * queries from the user's choices first, then from each property's value as added.
 */
#include "host/recording/HostPropertyList.h"

#include "sdk/UniqueBstr.h"

bool CHostPropertyList::SetCaption(const wchar_t* caption)
{
    m_caption = caption ? caption : L"";
    return true;
}

bool CHostPropertyList::AddComboProperty(int id, bool flag, const wchar_t* label,
                                         Plugin::IEnumerator<Plugin::IComboItem*>* choices, int current)
{
    ComboProperty property{id, flag, label ? label : L"", {}, current};
    // Reset first so that the walk covers every choice even when the enumerator was already
    // advanced.
    for (choices->Reset(); choices->HasCurrent(); choices->MoveNext()) {
        Plugin::IComboItem* item = choices->Current();
        const auto text = Plugin::CUniqueBstr::Adopt(item->GetText());
        property.choices.push_back({item->GetId(), text ? std::wstring(text.Get()) : std::wstring()});
    }
    m_properties.push_back(std::move(property));
    return true;
}

bool CHostPropertyList::GetValue(int id, int* value)
{
    // A choice made through Choose outranks the value the property was added with.
    if (const auto chosen = m_chosen.find(id); chosen != m_chosen.end()) {
        *value = chosen->second;
        return true;
    }
    // Linear search; with duplicate ids the first one added wins.
    for (const ComboProperty& property : m_properties) {
        if (property.id == id) {
            *value = property.current;
            return true;
        }
    }
    return false;
}
