// The plug-in library loaded and its plug-in object created, for the length
// of one command. The object is released before the library is unloaded.
#pragma once

#include "host/recording/PluginLibrary.h"
#include "sdk/RefPtr.h"

#include <filesystem>
#include <string_view>

class CLoadedPlugin {
public:
    // Raises CSetupError naming the path when the library cannot be
    // loaded, lacks CreatePlugin or creates no plug-in object.
    explicit CLoadedPlugin(const std::filesystem::path& library);

    Plugin::IGroundBasedMIP* operator->() const { return m_plugin.Get(); }

private:
    CPluginLibrary m_library;
    Plugin::CRefPtr<Plugin::IGroundBasedMIP> m_plugin;
};

// The library --plugin names, or, when it names none, the one beside the
// executable, else the one in the package's library folder (an installed
// ta5-import).
std::filesystem::path PluginLibraryPath(std::string_view pluginOption);
