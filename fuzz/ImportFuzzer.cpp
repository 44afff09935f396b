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

// Batches of a few records, so that short inputs span several.
constexpr std::size_t kRecordsPerBatch = 3;

std::wstring Widened(std::string_view bytes, const Platform::ByteTable& table)
{
    std::wstring text;
    for (const char byte : bytes)
        text += table[static_cast<unsigned char>(byte)];
    return text;
}

std::vector<std::wstring> RecordsOf(const CMemoryFile& file, std::size_t recordLength,
                                    const std::optional<Platform::ByteTable>& byteTable)
{
    Platform::CTextFile text;
    FuzzCheck(text.Open(file.Path()), "the input cannot be opened");
    const CRecordList list = ReadRecords(text, recordLength, byteTable);
    std::vector<std::wstring> records;
    CRecordBatch batch(kRecordsPerBatch);
    for (std::size_t first = 0; first < list.Count(); first += batch.Count()) {
        FuzzCheck(list.CopyRecords(first, batch), "the records of the input cannot be copied");
        for (std::size_t k = 0; k < batch.Count(); ++k)
            records.push_back(list.HoldsBytes() ? Widened(batch.Bytes(k), list.ByteTable()) : batch.Text(k));
    }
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
