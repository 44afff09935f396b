// The library's one export.
#include "boundary/GuardedPlugin.h"
#include "plugin/ImportPlugin.h"
#include "sdk/RefPtr.h"

#ifdef _WIN32
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

// A new plug-in object with one reference, which belongs to the caller.
extern "C" PLUGIN_EXPORT Plugin::IGroundBasedMIP* CreatePlugin()
{
    return Boundary::RunForHost([] {
        return Plugin::CRefPtr<Plugin::IGroundBasedMIP>(new Boundary::CGuardedPlugin<CImportPluginImpl>()).Detach();
    });
}
