#include "host/cli/formats/RowBuilder.h"

#include "host/cli/checks/RecordCursor.h"

namespace {

// What only a job record sends after its station's name.
bool IsJobValue(HostOp op)
{
    return op == HostOp::SetOrientationAngle || op == HostOp::SetStationHeight;
}

} // namespace

void CRowBuilder::OnCall(const HostCall& call)
{
    switch (call.op) {
    case HostOp::SetCurrentRecord: BeginRecord(static_cast<int>(call.number)); return;
    case HostOp::SetStationName: BeginRow(StationKind(), call.text); return;
    case HostOp::SetPointName: BeginRow(RowKind::Point, call.text); return;
    case HostOp::SetBacksightName: JobRow().backsight.assign(call.text); return;
    // The job record's station and back-sight once more.
    case HostOp::SetOrientation: JobRow().backsight.assign(call.text2); return;
    case HostOp::SetCode: LatestRow().code.assign(call.text); return;
    case HostOp::SetDate: JobRow().date.assign(call.text); return;
    case HostOp::SetAngleMode: LatestRow().angleMode = call.flag; return;
    default: break;
    }
    if (const auto measure = Describe(call.op).measure)
        (IsJobValue(call.op) ? JobRow() : LatestRow())[*measure] = call.number;
}

void CRowBuilder::BeginFile(const FileReport& report)
{
    m_file = report.path;
    m_device = report.device;
    m_records = report.recordSource;
    m_record = -1;
    m_row.file = m_file;
    m_row.device = m_device;
    m_writer->BeginFile(report);
}

void CRowBuilder::EndFile(const FileReport& report)
{
    WriteOpenRow();
    m_writer->EndFile(report);
}

void CRowBuilder::BeginRecord(int record)
{
    WriteOpenRow();
    m_record = record;
}

void CRowBuilder::BeginRow(RowKind kind, std::wstring_view name)
{
    WriteOpenRow();
    m_row.Begin(m_record, kind, name);
    m_rowOpen = true;
}

RowKind CRowBuilder::StationKind() const
{
    constexpr char kJobRecordType = '0';
    return m_records && m_records->TypeCharacter() == kJobRecordType ? RowKind::Job : RowKind::Station;
}

Row& CRowBuilder::LatestRow()
{
    if (!m_rowOpen)
        BeginRow(RowKind::Unnamed, {});
    return m_row;
}

Row& CRowBuilder::JobRow()
{
    Row& row = LatestRow();
    if (row.kind == RowKind::Station)
        row.kind = RowKind::Job;
    return row;
}

void CRowBuilder::WriteOpenRow()
{
    if (m_rowOpen)
        m_writer->WriteRow(m_row);
    m_rowOpen = false;
}
