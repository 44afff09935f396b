#include "host/cli/LoadedPlugin.h"

#include "host/cli/Arguments.h"

#include "host/platform/ExecutablePath.h"

CLoadedPlugin::CLoadedPlugin(const std::filesystem::path& library)
    : m_library(library), m_plugin(Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(m_library.CreatePlugin()))
{
    if (!m_plugin)
        throw CPluginLoadError("the plug-in library " + DisplayPath(library) + " created no plug-in object");
}

std::filesystem::path PluginLibraryPath(std::string_view pluginOption)
{
    // Made absolute, since a bare file name would send the loader searching
    // the system's library folders instead of the current one.
    if (!pluginOption.empty())
        return std::filesystem::absolute(NativePath(pluginOption));
    return HostPlatform::ExecutableFolder() / TA5_PLUGIN_FILE_NAME;
}
