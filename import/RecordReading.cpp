#include "RecordReading.h"

#include "LineConverter.h"
#include "LineReader.h"

CRecordList ReadRecords(Platform::CTextFile& file, std::size_t recordLength)
{
    CRecordList records;
    // Each byte becomes at most one wide character.
    records.Reserve(file.SizeHint());
    CLineReader reader(file);
    CLineConverter converter;
    std::string line;
    while (reader.Next(line))
        records.AppendLine(converter.Convert(line), recordLength);
    return records;
}
