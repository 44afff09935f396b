// The host's settings: integers by key, read and written by the plug-in.
#pragma once

#include "sdk/Settings.h"

#include <map>
#include <optional>
#include <string>

class CSettingsStore : public Plugin::ISettingsReader, public Plugin::ISettingsWriter {
public:
    int ReadInt(const wchar_t* key, int defaultValue) override;
    void WriteInt(const wchar_t* key, int value) override;

    std::optional<int> Find(const std::wstring& key) const;
    void Set(const std::wstring& key, int value) { m_values[key] = value; }
    // False when the key has no value.
    bool Remove(const std::wstring& key) { return m_values.erase(key) > 0; }
    const std::map<std::wstring, int>& Values() const { return m_values; }

private:
    std::map<std::wstring, int> m_values;
};
