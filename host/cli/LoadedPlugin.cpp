#include "host/cli/LoadedPlugin.h"

#include "host/cli/Arguments.h"

#include "host/platform/HostPlatform.h"

CLoadedPlugin::CLoadedPlugin(const std::filesystem::path& library)
    : m_library(library), m_plugin(Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(m_library.CreatePlugin()))
{
    if (!m_plugin)
        throw CSetupError("the plug-in library " + DisplayPath(library) + " created no plug-in object");
}

std::filesystem::path PluginLibraryPath(std::string_view pluginOption)
{
    // Made absolute, since a bare file name would send the loader searching
    // the system's library folders instead of the current one.
    if (!pluginOption.empty())
        return std::filesystem::absolute(NativePath(pluginOption));
    // Beside the program in a build and on Windows; an installed program
    // finds it in the package's library folder, named relative to its own.
    const std::filesystem::path programFolder = HostPlatform::ExecutableFolder();
    const std::filesystem::path beside = programFolder / TA5_PLUGIN_FILE_NAME;
    std::error_code error;
    if (std::filesystem::exists(beside, error))
        return beside;
    return (programFolder / TA5_INSTALLED_PLUGIN_FOLDER / TA5_PLUGIN_FILE_NAME).lexically_normal();
}
