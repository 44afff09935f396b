// The library's one export.
#include "boundary/GuardedPlugin.h"
#include "plugin/ImportPlugin.h"

#ifdef _WIN32
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

// A new plug-in object with one reference, which belongs to the caller.
extern "C" PLUGIN_EXPORT Plugin::IGroundBasedMIP* CreatePlugin()
{
    return Boundary::RunForHost([]() -> Plugin::IGroundBasedMIP* {
        auto* plugin = new Boundary::CGuardedPlugin<CImportPluginImpl>();
        plugin->AddRef();
        return plugin;
    });
}
