// A plug-in library whose Import fails as the plug-in's machinery fails: an
// exception carrying E_FAIL leaves through the operation, raised to the host
// through the same guards as the real library's.
#include "boundary/GuardedPlugin.h"
#include "plugin/ImportPlugin.h"
#include "services/HResultError.h"
#include "sdk/RefPtr.h"

#ifdef _WIN32
#define TA5_EXPORT __declspec(dllexport)
#else
#define TA5_EXPORT __attribute__((visibility("default")))
#endif

namespace {

class CFailingImport : public CImportPluginImpl {
public:
    void Import(Plugin::IEnumerator<const wchar_t*>*, Plugin::IImportTarget*) override { ThrowHResult(kFail); }
};

} // namespace

extern "C" TA5_EXPORT Plugin::IGroundBasedMIP* CreatePlugin()
{
    return Boundary::RunForHost([] {
        return Plugin::CRefPtr<Plugin::IGroundBasedMIP>(new Boundary::CGuardedPlugin<CFailingImport>()).Detach();
    });
}
