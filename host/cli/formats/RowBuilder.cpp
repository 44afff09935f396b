#include "host/cli/formats/RowBuilder.h"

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
    if (const auto measure = Describe(call.op).measure)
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
