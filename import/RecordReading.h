// Reads a whole data file into records.
#pragma once

#include "platform/TextFile.h"
#include "import/RecordList.h"

// Every line of the file, cut at its first zero byte, as wide text cut into
// records of recordLength characters, in file order. With the table of a
// single-byte ANSI code page the records hold the lines' bytes, each one
// character through the table; without, each line is converted first.
CRecordList ReadRecords(Platform::CTextFile& file, std::size_t recordLength,
                        const std::optional<Platform::ByteTable>& byteTable);
