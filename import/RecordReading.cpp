#include "import/RecordReading.h"

#include "import/LineConverter.h"
#include "import/LineReader.h"

CRecordList ReadRecords(Platform::CTextFile& file, std::size_t recordLength,
                        const std::optional<Platform::ByteTable>& byteTable)
{
    CRecordList records(byteTable);
    // Each byte becomes at most one character.
    records.Reserve(file.SizeHint(), recordLength);
    CLineReader reader(file);
    std::string line;
    if (records.HoldsBytes()) {
        while (reader.Next(line))
            records.AppendLine(std::string_view(line.c_str()), recordLength);
    } else {
        CLineConverter converter;
        while (reader.Next(line))
            records.AppendLine(converter.Convert(line), recordLength);
    }
    return records;
}
