// The host's property list: keeps what the plug-in's settings page puts on
// it and answers GetValue with the value chosen for a property.
#pragma once

#include "sdk/PropertyList.h"

#include <map>
#include <string>
#include <vector>

struct ComboChoice {
    int id;
    std::wstring text;
};

struct ComboProperty {
    int id;
    bool flag;
    std::wstring label;
    std::vector<ComboChoice> choices;
    int current;
};

class CHostPropertyList : public Plugin::IPropertyList {
public:
    bool SetCaption(const wchar_t* caption) override;
    // Copies the choices during the call; keeps no item.
    bool AddComboProperty(int id, bool flag, const wchar_t* label, Plugin::IEnumerator<Plugin::IComboItem*>* choices,
                          int current) override;
    // Writes the value chosen for the property, or its current value as
    // added; leaves *value alone for an unknown property.
    bool GetValue(int id, int* value) override;

    // The user's choice for a property.
    void Choose(int id, int value) { m_chosen[id] = value; }

    const std::wstring& Caption() const { return m_caption; }
    const std::vector<ComboProperty>& Properties() const { return m_properties; }

private:
    std::wstring m_caption;
    std::vector<ComboProperty> m_properties;
    std::map<int, int> m_chosen;
};
