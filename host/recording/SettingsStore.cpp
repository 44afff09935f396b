/*
 * Keeps integer settings in a map by key: ReadInt returns the default for a missing key, and
 * WriteInt replaces any earlier value.
 */
#include "host/recording/SettingsStore.h"

int CSettingsStore::ReadInt(const wchar_t* key, int defaultValue)
{
    return Find(key).value_or(defaultValue);
}

void CSettingsStore::WriteInt(const wchar_t* key, int value)
{
    m_values[key] = value;
}

std::optional<int> CSettingsStore::Find(const std::wstring& key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}
