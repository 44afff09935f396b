// minimal-import: imports one file through the plug-in library with the
// do-nothing host of MinimalHost.h, as ta5-import loads and calls it, so that
// bench/run-e2e.sh can time the plug-in's own share of an import.
#include "host/recording/FileList.h"
#include "host/recording/PluginLibrary.h"
#include "host/recording/SettingsStore.h"
#include "bench/MinimalHost.h"
#include "platform/Utf8.h"
#include "resources/Instruments.h"
#include "sdk/RefPtr.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[1]) != "3TA5" && std::string(argv[1]) != "4TA5")) {
        std::fprintf(stderr, "usage: minimal-import 3TA5|4TA5 FILE\n");
        return 2;
    }
    const CPluginLibrary library(PLUGIN_LIBRARY_PATH);
    const auto plugin = Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(library.CreatePlugin());
    CSettingsStore settings;
    settings.Set(DeviceType::kKey, std::string(argv[1]) == "3TA5" ? DeviceType::k3TA5 : DeviceType::k4TA5);
    plugin->LoadSettings(&settings);
    CMinimalTarget target;
    CFileList files({Platform::FromUtf8(argv[2])});
    plugin->Import(&files, &target);
    std::printf("%llu calls\n", static_cast<unsigned long long>(target.Calls()));
    return 0;
}
