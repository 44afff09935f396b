#include "host/cli/formats/RowBuilder.h"

#include "host/cli/checks/RecordCursor.h"

#include "resources/Instruments.h"

#include <array>

namespace {

// The row a call's value belongs to: the latest, or the job record's.
enum class RowTarget : std::uint8_t { None, Latest, Job };

// What only a job record sends after its station's name goes to the job
// record's row; the rest of a record's values to its latest row.
constexpr RowTarget TargetOf(HostOp op)
{
    switch (op) {
    case HostOp::SetBacksightName:
    case HostOp::SetOrientation:
    case HostOp::SetDate:
    case HostOp::SetOrientationAngle:
    case HostOp::SetStationHeight: return RowTarget::Job;
    case HostOp::SetCode:
    case HostOp::SetAngleMode: return RowTarget::Latest;
    default: return Describe(op).measure ? RowTarget::Latest : RowTarget::None;
    }
}

// TargetOf for every call, looked up in one load on the path every call takes.
constexpr auto kRowTargets = [] {
    std::array<RowTarget, kHostOpCount> targets{};
    for (std::size_t op = 0; op < kHostOpCount; ++op)
        targets[op] = TargetOf(static_cast<HostOp>(op));
    return targets;
}();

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
    switch (call.op) {
    case HostOp::SetCurrentRecord: BeginRecord(static_cast<int>(call.number)); return;
    case HostOp::SetStationName: BeginRow(StationKind(), call.text); return;
    case HostOp::SetPointName: BeginRow(RowKind::Point, call.text); return;
    default: break;
    }
    const RowTarget target = kRowTargets[static_cast<std::size_t>(call.op)];
    if (target == RowTarget::None)
        return;
    Row& row = target == RowTarget::Job ? JobRow() : LatestRow();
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
    m_row.Begin(m_record, kind, m_valuesWanted ? name : std::wstring_view());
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
