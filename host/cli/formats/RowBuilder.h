// Turns the calls of an import into rows. SetStationName, SetOrientation and
// SetPointName each begin a row; the values that follow attach to the latest
// row, as the host attaches them to the latest station or point. So a job
// record's orientation row holds the orientation angle (as its horizontal
// angle) and the job record's height that follows it. Rows are handed on one
// at a time, as soon as the next begins.
#pragma once

#include "host/cli/formats/OutputFormat.h"
#include "host/cli/formats/Row.h"

#include <memory>
#include <string>

// Receives the rows of an import, file by file.
class IRowWriter {
public:
    virtual ~IRowWriter() = default;
    // The row's texts are valid only during the call.
    virtual void WriteRow(const Row& row) = 0;
    // After the last row of each file, also of a file without rows.
    virtual void EndFile(std::wstring_view path) = 0;
    virtual void Finish() = 0;
};

class CRowBuilder final : public IOutputFormat {
public:
    explicit CRowBuilder(std::unique_ptr<IRowWriter> writer) : m_writer(std::move(writer)) {}

    void OnCall(const HostCall& call) override;
    void Finish() override;

private:
    void BeginFile(std::wstring_view path);
    void EndFile();
    void BeginRow(RowKind kind, std::wstring_view name);
    // The row the next value attaches to; an unnamed one when nothing in the
    // file has been named yet.
    Row& LatestRow();
    void WriteOpenRow();

    std::unique_ptr<IRowWriter> m_writer;
    std::wstring m_file;
    bool m_inFile = false;
    int m_record = -1;
    Row m_row;
    bool m_rowOpen = false;
};
