#include "host/cli/formats/RowBuilder.h"

namespace {

std::optional<Measure> MeasureOf(HostOp op)
{
    switch (op) {
    case HostOp::SetX: return Measure::X;
    case HostOp::SetY: return Measure::Y;
    case HostOp::SetZ: return Measure::Z;
    // An orientation's angle is the horizontal direction to its back-sight.
    case HostOp::SetOrientationAngle: return Measure::HorizontalAngle;
    case HostOp::SetHorizontalAngle: return Measure::HorizontalAngle;
    case HostOp::SetVerticalAngle: return Measure::VerticalAngle;
    case HostOp::SetDistance: return Measure::Distance;
    case HostOp::SetDistanceA: return Measure::DistanceA;
    case HostOp::SetDistanceB: return Measure::DistanceB;
    case HostOp::SetHeight: return Measure::Height;
    case HostOp::SetStationHeight: return Measure::StationHeight;
    default: return std::nullopt;
    }
}

} // namespace

void CRowBuilder::OnCall(const HostCall& call)
{
    switch (call.op) {
    case HostOp::SetCurrentFile: BeginFile(call.text); return;
    case HostOp::SetCurrentRecord: m_record = static_cast<int>(call.number); return;
    case HostOp::SetStationName: BeginRow(RowKind::Station, call.text); return;
    case HostOp::SetPointName: BeginRow(RowKind::Point, call.text); return;
    // The orientation row is named after the back-sight it points to.
    case HostOp::SetOrientation: BeginRow(RowKind::Orientation, call.text2); return;
    case HostOp::SetCode: LatestRow().code.assign(call.text); return;
    case HostOp::SetDate: LatestRow().date.assign(call.text); return;
    case HostOp::SetAngleMode: LatestRow().angleMode = call.flag; return;
    default: break;
    }
    if (const auto measure = MeasureOf(call.op))
        LatestRow()[*measure] = call.number;
}

void CRowBuilder::Finish()
{
    EndFile();
    m_writer->Finish();
}

void CRowBuilder::BeginFile(std::wstring_view path)
{
    EndFile();
    m_file.assign(path);
    m_inFile = true;
    m_record = -1;
}

void CRowBuilder::EndFile()
{
    WriteOpenRow();
    if (m_inFile)
        m_writer->EndFile(m_file);
    m_inFile = false;
}

void CRowBuilder::BeginRow(RowKind kind, std::wstring_view name)
{
    WriteOpenRow();
    m_row.Begin(m_file, m_record, kind, name);
    m_rowOpen = true;
}

Row& CRowBuilder::LatestRow()
{
    if (!m_rowOpen)
        BeginRow(RowKind::Unnamed, {});
    return m_row;
}

void CRowBuilder::WriteOpenRow()
{
    if (m_rowOpen)
        m_writer->WriteRow(m_row);
    m_rowOpen = false;
}
