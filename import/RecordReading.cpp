#include "import/RecordReading.h"

#include "import/LineConverter.h"
#include "platform/LineReader.h"
#include "platform/MappedLineReader.h"

#include <algorithm>

namespace {

// The most characters room is taken for before reading a file that is copied
// into a block of the list's own. A file's size only bounds what it holds: a
// Ctrl-Z may end it early, and the zeros of a sparse file make one line that
// ends at its first zero byte. A file beyond this grows its records as they
// come.
constexpr std::size_t kMostCharactersReserved = std::size_t{1} << 27;
// The same for a mapped file, which takes room for its records' entries
// alone, an eleventh of what its characters would take: files of up to
// 16 GiB get it all at once.
constexpr std::size_t kMostMappedCharactersReserved = std::size_t{1} << 34;

// The records of a mapped file, read where its bytes lie; none when the file
// changed size while it was read, since the mapping no longer shows all of
// it then.
std::optional<CRecordList> ReadMapped(const Platform::CTextFile& file, Platform::CFileMapping mapping,
                                      std::size_t recordLength, const Platform::ByteTable& byteTable)
{
    CRecordList records(byteTable, std::move(mapping));
    const std::string_view stored = records.Mapping().Bytes();
    records.Reserve(std::min(stored.size(), kMostMappedCharactersReserved), recordLength);
    auto readLines = [&] {
        Platform::CMappedLineReader reader(stored);
        std::string_view line;
        while (reader.Next(line)) {
            records.AppendLine(line, recordLength);
            records.Mapping().Release(static_cast<std::size_t>(line.data() - stored.data()));
        }
    };
    if (!records.Mapping().Guard(readLines))
        records.MarkReadFailed();
    else if (file.SizeHint() != stored.size())
        return std::nullopt;
    return records;
}

} // namespace

CRecordList ReadRecords(Platform::CTextFile& file, std::size_t recordLength,
                        const std::optional<Platform::ByteTable>& byteTable)
{
    if (byteTable) {
        if (Platform::CFileMapping mapping = file.Map(); mapping.Mapped()) {
            if (std::optional<CRecordList> records = ReadMapped(file, std::move(mapping), recordLength, *byteTable))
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
