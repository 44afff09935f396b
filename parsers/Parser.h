// What the import driver sees of a parser: one per file, fed every record of
// the file in order.
#pragma once

#include <string>

class IParser {
public:
    virtual ~IParser() = default;
    // Characters per record; the driver cuts lines into records this long.
    virtual int GetRecordLength() = 0;
    // Reports what the record holds to the target; raises no error of its own.
    virtual void ParseRecord(const std::wstring& record) = 0;
    // Called once after the last record, also when there was none.
    virtual void Finish() = 0;
    // True once at least one record was recognised.
    virtual bool IsValid() = 0;
};
