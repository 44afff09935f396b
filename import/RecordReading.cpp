#include "import/RecordReading.h"

#include "import/LineConverter.h"
#include "platform/LineReader.h"
#include "platform/StoredLineReader.h"

#include <algorithm>

namespace {

// The most characters room is taken for before reading a file that is copied
// into a block of the list's own. A file's size only bounds what it holds: a
// Ctrl-Z may end it early, and the zeros of a sparse file make one line that
// ends at its first zero byte. A file beyond this grows its records as they
// come.
constexpr std::size_t kMostCharactersReserved = std::size_t{1} << 27;
// The same for a regular file, which takes room for its records' entries
// alone, an eleventh of what its characters would take: files of up to
// 16 GiB get it all at once.
constexpr std::size_t kMostStoredCharactersReserved = std::size_t{1} << 34;

// The records of a regular file, read as places of its stored bytes; none
// when the file changed size while it was read, since what was read is then
// no longer all of it.
std::optional<CRecordList> ReadStored(const Platform::CTextFile& file, Platform::CStoredFile stored,
                                      std::size_t recordLength, const Platform::ByteTable& byteTable)
{
    CRecordList records(byteTable, std::move(stored));
    const Platform::CStoredFile& storedFile = records.StoredFile();
    records.Reserve(std::min(storedFile.Size(), kMostStoredCharactersReserved), recordLength);
    Platform::CStoredLineReader reader(storedFile);
    for (Platform::StoredLine line; reader.Next(line);)
        records.AppendStoredLine(line.begin, line.length, recordLength);
    if (reader.Failed())
        records.MarkReadFailed();
    else if (file.SizeHint() != storedFile.Size())
        return std::nullopt;
    return records;
}

} // namespace

CRecordList ReadRecords(Platform::CTextFile& file, std::size_t recordLength,
                        const std::optional<Platform::ByteTable>& byteTable)
{
    if (byteTable) {
        if (Platform::CStoredFile stored = file.Stored(); stored.Opened()) {
            if (std::optional<CRecordList> records = ReadStored(file, std::move(stored), recordLength, *byteTable))
                return std::move(*records);
        }
    }
    CRecordList records(byteTable);
    // Each byte becomes at most one character.
    records.Reserve(std::min(file.SizeHint(), kMostCharactersReserved), recordLength);
    Platform::CLineReader reader(file);
    if (records.HoldsBytes()) {
        std::string_view line;
        while (reader.Next(line))
            records.AppendLine(line, recordLength);
    } else {
        CLineConverter converter;
        std::string line;
        while (reader.Next(line))
            records.AppendLine(converter.Convert(line), recordLength);
    }
    if (file.Failed())
        records.MarkReadFailed();
    return records;
}
