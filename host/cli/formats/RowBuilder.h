// Turns the calls of an import into rows, record by record: a row holds the
// calls of one record alone, so that a record that names nothing never lends
// its values to the row before it. SetStationName and SetPointName each begin
// a row; SetStationName's is the job record's row when the record's type says
// so, or, where the host does not read the records, when the record goes on
// with a date, a back-sight, an orientation or a station height. Values sent
// before anything in the record was named make an unnamed row. Rows are
// handed on one at a time, as soon as the record or the next row begins.
#pragma once

#include "host/cli/formats/OutputFormat.h"
#include "host/cli/formats/Row.h"

#include <memory>
#include <string>

// Receives the rows of an import, file by file.
class IRowWriter {
public:
    virtual ~IRowWriter() = default;
    virtual void BeginFile(const FileReport&) {}
    // False for a writer that counts rows by their kind and reads nothing else
    // in them: the rows are then made without their names and values.
    virtual bool WantsValues() const { return true; }
    // The row's texts are valid only during the call.
    virtual void WriteRow(const Row& row) = 0;
    // After the last row of each file, also of a file without rows.
    virtual void EndFile(const FileReport& report) = 0;
    virtual void Finish() = 0;
};

class CRowBuilder final : public IOutputFormat {
public:
    explicit CRowBuilder(std::unique_ptr<IRowWriter> writer)
        : m_writer(std::move(writer)), m_valuesWanted(m_writer->WantsValues())
    {
    }

    PerHostOp<bool> CallsHeard() const override;
    void BeginFile(const FileReport& report) override;
    void OnCall(const HostCall& call) override;
    void EndFile(const FileReport& report) override;
    void Finish() override { m_writer->Finish(); }

private:
    // Out of line, as is SetValue, so that the path every call takes saves
    // few registers.
    [[gnu::noinline]] void BeginRecord(int record);
    [[gnu::noinline]] void BeginRow(RowKind kind, std::wstring_view name);
    // A job record's or a station's, by the record's type.
    RowKind StationKind() const;
    // The row the next value attaches to; an unnamed one when nothing in the
    // record has been named yet.
    Row& LatestRow();
    // The latest row, a job record's row from now on if it was the station's.
    Row& JobRow();
    void SetValueIfWanted(Row& row, const HostCall& call) const;
    void WriteOpenRow();

    std::unique_ptr<IRowWriter> m_writer;
    bool m_valuesWanted;
    std::wstring m_file;
    std::wstring m_device;
    const CRecordCursor* m_records = nullptr;
    int m_record = -1;
    Row m_row;
    bool m_rowOpen = false;
};
