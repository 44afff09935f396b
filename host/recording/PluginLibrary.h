// The plug-in library loaded by path, and its CreatePlugin export.
#pragma once

#include "sdk/Plugin.h"

#include "host/recording/SetupError.h"

#include <filesystem>
#include <string>

class CPluginLibrary {
public:
    // Loads the library; raises CSetupError naming the path when it
    // cannot be loaded, lacks CreatePlugin or exports it as data.
    explicit CPluginLibrary(const std::filesystem::path& path);
    CPluginLibrary(const CPluginLibrary&) = delete;
    CPluginLibrary& operator=(const CPluginLibrary&) = delete;
    ~CPluginLibrary();

    // A new plug-in object holding one reference for the caller.
    Plugin::IGroundBasedMIP* CreatePlugin() const { return m_create(); }

private:
    void* m_handle = nullptr;
    CreatePluginFunction m_create = nullptr;
};
