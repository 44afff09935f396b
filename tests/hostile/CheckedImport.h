// Imports data files through the plug-in library as a host application does,
// into a host that checks every import invariant as the calls arrive.
#pragma once

#include "tests/oracles/CheckedHost.h"
#include "host/recording/FileList.h"
#include "host/recording/PluginLibrary.h"
#include "host/recording/SettingsStore.h"
#include "resources/Instruments.h"
#include "sdk/RefPtr.h"

#include <string>
#include <vector>

// The plug-in library, loaded, and one plug-in object of it set to a device
// type; the object is released with this, also when an exception passes.
class CLoadedPlugin {
public:
    explicit CLoadedPlugin(int deviceType)
        : m_plugin(Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(m_library.CreatePlugin()))
    {
        CSettingsStore settings;
        settings.Set(DeviceType::kKey, deviceType);
        m_plugin->LoadSettings(&settings);
    }

    Plugin::IGroundBasedMIP& Get() const { return *m_plugin; }
    Plugin::IGroundBasedMIP* operator->() const { return m_plugin.Get(); }

private:
    CPluginLibrary m_library{PLUGIN_LIBRARY_PATH};
    Plugin::CRefPtr<Plugin::IGroundBasedMIP> m_plugin;
};

inline void ImportChecked(CCheckedHost& host, std::vector<std::wstring> paths, int deviceType)
{
    const CLoadedPlugin plugin(deviceType);
    CFileList files(std::move(paths));
    host.Import(plugin.Get(), files);
}
