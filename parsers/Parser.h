// What the import driver sees of a parser: one per file, fed every record of
// the file in order.
#pragma once

#include "platform/AnsiToWide.h"

#include <string>
#include <string_view>

class IParser {
public:
    virtual ~IParser() = default;
    // Characters per record; the driver cuts lines into records this long.
    virtual int GetRecordLength() = 0;
    // Reports what the record holds to the target; raises no error of its own.
    virtual void ParseRecord(const std::wstring& record) = 0;
    // The same for a record of a single-byte code page, each byte one
    // character, the one table gives it. Every record of a file comes with
    // the same table object, unchanged while the file is parsed.
    virtual void ParseRecord(std::string_view bytes, const Platform::ByteTable& table) = 0;
    // Called once after the last record, also when there was none.
    virtual void Finish() = 0;
    // True once at least one record was recognised.
    virtual bool IsValid() = 0;
};
