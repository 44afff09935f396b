#include "import/RecordReading.h"

#include "import/LineConverter.h"
#include "platform/LineReader.h"

#include <algorithm>

namespace {

// The most characters room is taken for before reading. A file's size only
// bounds what it holds: a Ctrl-Z may end it early, and the zeros of a sparse
// file make one line that ends at its first zero byte. A file beyond this
// grows its records as they come.
constexpr std::size_t kMostCharactersReserved = std::size_t{1} << 27;

} // namespace

CRecordList ReadRecords(Platform::CTextFile& file, std::size_t recordLength,
                        const std::optional<Platform::ByteTable>& byteTable)
{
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
    return records;
}
