// The plug-in library loaded and its plug-in object created, for the length
// of one command. The object is released before the library is unloaded.
#pragma once

#include "host/PluginLibrary.h"

#include <filesystem>
#include <memory>
#include <string_view>

class CLoadedPlugin {
public:
    // Raises CPluginLoadError naming the path when the library cannot be
    // loaded, lacks CreatePlugin or creates no plug-in object.
    explicit CLoadedPlugin(const std::filesystem::path& library);

    Plugin::IGroundBasedMIP* operator->() const { return m_plugin.get(); }

private:
    struct Release {
        void operator()(Plugin::IGroundBasedMIP* plugin) const { plugin->Release(); }
    };

    CPluginLibrary m_library;
    std::unique_ptr<Plugin::IGroundBasedMIP, Release> m_plugin;
};

// The library --plugin names, or, when it names none, the one beside the
// executable.
std::filesystem::path PluginLibraryPath(std::string_view pluginOption);
