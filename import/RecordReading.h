// Reads a whole data file into records.
#pragma once

#include "../platform/TextFile.h"
#include "RecordList.h"

// Every line of the file, converted to wide text, cut into records of
// recordLength characters, in file order.
CRecordList ReadRecords(Platform::CTextFile& file, std::size_t recordLength);
