// The file import driver: one data file into a sequence of records, fed to a
// parser of the selected instrument, with the current record, the progress
// and the file's verdict told to the target.
#include "import/ImportFile.h"

#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "services/Texts.h"
#include "resources/Instruments.h"
#include "resources/Messages.h"
#include "import/Progress.h"
#include "import/RecordReading.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<IParser> CreateParser(int deviceType, Plugin::IImportTarget* target)
{
    if (DeviceType::Is3TA5(deviceType))
        return std::make_unique<CParser3TA5>(target);
    return std::make_unique<CParser4TA5>(target);
}

// The records reach the parser in batches copied out of the list: a file is
// read once a batch, not once a record, and the parser and the host work on
// bytes that no other program can change or take away under them.
constexpr std::size_t kRecordsPerBatch = 512;

void ParseRecord(const CRecordList& records, const CRecordBatch& batch, std::size_t k, IParser& parser)
{
    if (records.HoldsBytes())
        parser.ParseRecord(batch.Bytes(k), records.ByteTable());
    else
        parser.ParseRecord(batch.Text(k));
}

// False when the file could not be read to its last record.
bool ParseRecords(const CRecordList& records, IParser& parser, Plugin::IImportTarget& target)
{
    const std::size_t count = records.Count();
    CRecordBatch batch(kRecordsPerBatch);
    for (std::size_t first = 0; first < count; first += batch.Count()) {
        if (!records.CopyRecords(first, batch))
            return false;
        for (std::size_t k = 0; k < batch.Count(); ++k) {
            const std::size_t i = first + k;
            target.SetCurrentRecord(static_cast<int>(i));
            ParseRecord(records, batch, k, parser);
            target.SetProgress(ProgressPercent(i + 1, count));
        }
    }
    return true;
}

void ReportText(Plugin::IImportTarget& target, int textId)
{
    target.ReportError(LoadText(textId).c_str());
}

// The message about the file as a whole, if it has one: a read error cut it
// short, or nothing in it was recognised.
std::optional<int> FileMessage(bool readFailed, IParser& parser)
{
    if (readFailed)
        return IDS_CANNOT_READ_FILE;
    if (!parser.IsValid())
        return IDS_UNKNOWN_FILE_FORMAT;
    return std::nullopt;
}

} // namespace

void ImportFile(const std::wstring& path, int deviceType, Plugin::IImportTarget* target)
{
    target->SetCurrentFile(path.c_str());
    Platform::CTextFile file;
    if (!file.Open(path)) {
        ReportText(*target, IDS_CANNOT_OPEN_FILE);
        return;
    }
    ImportTextFile(file, deviceType, target);
}

void ImportTextFile(Platform::CTextFile& file, int deviceType, Plugin::IImportTarget* target)
{
    const std::unique_ptr<IParser> parser = CreateParser(deviceType, target);
    const auto recordLength = static_cast<std::size_t>(parser->GetRecordLength());
    const CRecordList records = ReadRecords(file, recordLength, Platform::AnsiByteTable());
    const bool parsedAll = ParseRecords(records, *parser, *target);
    parser->Finish();
    target->SetProgress(100.0f);
    if (const std::optional<int> message = FileMessage(records.ReadFailed() || !parsedAll, *parser)) {
        target->SetCurrentRecord(-1);
        ReportText(*target, *message);
    }
}
