// Arbitrary bytes as a data file, imported twice in one file list through the
// plug-in's export by a host that checks every import invariant. The first
// byte less '0' is the device type the host's settings hold ('0' the 3TA5,
// '1' and every other value the 4TA5); the rest is the file. Both imports of
// the file must look alike to the host: no state passes between files.
#include "../host/CheckedHost.h"
#include "../host/FileList.h"
#include "../host/SettingsStore.h"
#include "FuzzCheck.h"
#include "MemoryFile.h"

extern "C" Plugin::IGroundBasedMIP* CreatePlugin();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return -1;
    const CMemoryFile file(data + 1, size - 1);
    CSettingsStore settings;
    settings.Set(L"DeviceType", static_cast<int>(data[0]) - '0');
    CFileList files({file.Path(), file.Path()});
    CCheckedHost host;

    Plugin::IGroundBasedMIP* plugin = CreatePlugin();
    plugin->LoadSettings(&settings);
    host.Import(*plugin, files);
    FuzzCheck(plugin->Release(), "the plug-in object outlived its last reference");

    FuzzCheckNoFaults(host.Faults());
    FuzzCheck(host.FileDigests().size() == 2 && host.FileDigests()[0] == host.FileDigests()[1],
              "the second import of the same file differs from the first");
    return 0;
}
