// Arbitrary bytes as a data file, imported twice in one file list through the
// plug-in's export by a host that checks every import invariant. The first
// byte less '0' is the device type the host's settings hold ('0' the 3TA5,
// '1' and every other value the 4TA5); the rest is the file. Both imports of
// the file must look alike to the host: no state passes between files. The
// file's records, held as bytes of the code page as the plug-in holds them,
// must also equal those of its lines converted first, as a multi-byte code
// page has them read.
#include "tests/oracles/CheckedHost.h"
#include "host/recording/FileList.h"
#include "host/recording/SettingsStore.h"
#include "import/RecordReading.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFile.h"
#include "resources/Instruments.h"
#include "sdk/RefPtr.h"

extern "C" Plugin::IGroundBasedMIP* CreatePlugin();

namespace {

std::vector<std::wstring> RecordsOf(const CMemoryFile& file, std::size_t recordLength,
                                    const std::optional<Platform::ByteTable>& byteTable)
{
    Platform::CTextFile text;
    FuzzCheck(text.Open(file.Path()), "the input cannot be opened");
    const CRecordList list = ReadRecords(text, recordLength, byteTable);
    std::vector<std::wstring> records(list.Count());
    for (std::size_t i = 0; i < records.size(); ++i)
        list.CopyRecord(i, records[i]);
    return records;
}

void CheckRecordForms(const CMemoryFile& file, std::size_t recordLength)
{
    FuzzCheck(RecordsOf(file, recordLength, Platform::AnsiByteTable()) == RecordsOf(file, recordLength, std::nullopt),
              "the records of bytes differ from those of the converted lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return -1;
    const CMemoryFile file(data + 1, size - 1);
    CSettingsStore settings;
    const int deviceType = static_cast<int>(data[0]) - '0';
    settings.Set(DeviceType::kKey, deviceType);
    CFileList files({file.Path(), file.Path()});
    CCheckedHost host;

    auto plugin = Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(CreatePlugin());
    plugin->LoadSettings(&settings);
    host.Import(*plugin, files);
    FuzzCheck(plugin.Detach()->Release(), "the plug-in object outlived its last reference");

    FuzzCheckNoFaults(host.Faults());
    FuzzCheck(host.FileDigests().size() == 2 && host.FileDigests()[0] == host.FileDigests()[1],
              "the second import of the same file differs from the first");
    CheckRecordForms(file, DeviceType::RecordLength(deviceType));
    return 0;
}
