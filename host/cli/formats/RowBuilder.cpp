#include "host/cli/formats/RowBuilder.h"

#include "host/cli/checks/RecordCursor.h"

#include "resources/Instruments.h"

namespace {

// What a call does to the rows: begins a record or a row, or sets a value
// of the latest row or of the job record's.
enum class RowAction : std::uint8_t { None, BeginRecord, BeginStation, BeginPoint, SetLatest, SetJob };

// The record and the names begin rows; what only a job record sends after
// its station's name goes to the job record's row; the rest of a record's
// values to its latest row.
constexpr RowAction ActionOf(HostOp op)
{
    switch (op) {
    case HostOp::SetCurrentRecord: return RowAction::BeginRecord;
    case HostOp::SetStationName: return RowAction::BeginStation;
    case HostOp::SetPointName: return RowAction::BeginPoint;
    case HostOp::SetBacksightName:
    case HostOp::SetOrientation:
    case HostOp::SetDate:
    case HostOp::SetOrientationAngle:
    case HostOp::SetStationHeight: return RowAction::SetJob;
    case HostOp::SetCode:
    case HostOp::SetAngleMode: return RowAction::SetLatest;
    default: return Describe(op).measure ? RowAction::SetLatest : RowAction::None;
    }
}

constexpr auto kRowActions = TabulateHostOps(ActionOf);

[[gnu::noinline]] void SetValue(Row& row, const HostCall& call)
{
    switch (call.op) {
    case HostOp::SetBacksightName: row.backsight.assign(call.text); return;
    // The job record's station and back-sight once more.
    case HostOp::SetOrientation: row.backsight.assign(call.text2); return;
    case HostOp::SetCode: row.code.assign(call.text); return;
    case HostOp::SetDate: row.SetDate(call.text); return;
    case HostOp::SetAngleMode: row.angleMode = call.flag; return;
    default: row[*Describe(call.op).measure] = call.number; return;
    }
}

} // namespace

void CRowBuilder::OnCall(const HostCall& call)
{
    switch (kRowActions[call.op]) {
    case RowAction::None: return;
    case RowAction::BeginRecord: BeginRecord(static_cast<int>(call.number)); return;
    case RowAction::BeginStation: BeginRow(StationKind(), call.text); return;
    case RowAction::BeginPoint: BeginRow(RowKind::Point, call.text); return;
    case RowAction::SetLatest: SetValueIfWanted(LatestRow(), call); return;
    case RowAction::SetJob: SetValueIfWanted(JobRow(), call); return;
    }
}

PerHostOp<bool> CRowBuilder::CallsHeard() const
{
    return TabulateHostOps([](HostOp op) { return kRowActions[op] != RowAction::None; });
}

void CRowBuilder::SetValueIfWanted(Row& row, const HostCall& call) const
{
    if (m_valuesWanted)
        SetValue(row, call);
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
    // For a writer that reads no values the row's texts and values stay empty.
    if (m_valuesWanted)
        m_row.Begin(m_record, kind, name);
    else
        m_row.Begin(m_record, kind);
    m_rowOpen = true;
}

RowKind CRowBuilder::StationKind() const
{
    const auto type = m_records ? m_records->Type() : std::nullopt;
    return type && type->digit == DeviceType::kJobRecord ? RowKind::Job : RowKind::Station;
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
