/*
 * Checks the order of an import's host calls as they arrive and keeps each breach as text naming
 * the file by its 1-based number. SetCurrentFile closes the previous file and starts a fresh
 * FileState. Within a file, GetConverterProvider must make the parser first, records and progress
 * values alternate, and a ReportError ends what may follow. m_balance checks the host objects at
 * each file's end.
 */
#include "tests/oracles/ImportInvariants.h"

#include "resources/Messages.h"

CImportInvariants::CImportInvariants(const CHostObjects& objects) : m_balance(objects) {}

void CImportInvariants::OnCall(const HostCall& call)
{
    if (call.op == HostOp::SetCurrentFile) {
        if (m_inFile)
            EndFile();
        BeginFile();
        return;
    }
    // Release is exempt from every check, even outside a file or after the message.
    if (call.op == HostOp::Release)
        return;
    const char* name = Describe(call.op).name;
    if (!m_inFile)
        return Fault(std::string(name) + " outside a file's import");
    // After ReportError, any call but Release or SetCurrentFile is a fault and updates no state.
    if (m_file.reported)
        return Fault(std::string(name) + " after the file's message");
    switch (call.op) {
    case HostOp::GetConverterProvider:
        if (m_file.opened)
            Fault("a second converter provider for one file");
        m_file.opened = true;
        break;
    case HostOp::SetCurrentRecord:
        OnRecord(static_cast<int>(call.number));
        break;
    case HostOp::SetProgress:
        OnProgress(static_cast<float>(call.number));
        break;
    case HostOp::ReportError:
        OnMessage(call.text);
        break;
    default:
        // These are calls to the target. The first one since the last progress value is kept in
        // lateCall.
        if (!m_file.opened)
            Fault(std::string(name) + " before the file's parser was made");
        if (m_file.lastRecordDone)
            Fault(std::string(name) + " after SetCurrentRecord(-1)");
        if (!m_file.lateCall)
            m_file.lateCall = name;
        break;
    }
}

void CImportInvariants::OnImportEnd()
{
    // EndFile already checks the balance, so the import's end checks it separately only when no
    // file is open.
    if (m_inFile)
        EndFile();
    else if (const std::string fault = m_balance.Check(); !fault.empty())
        Fault("at the end of the import: " + fault);
}

void CImportInvariants::BeginFile()
{
    ++m_files;
    m_inFile = true;
    m_file = FileState();
}

void CImportInvariants::EndFile()
{
    if (m_file.opened) {
        // Each record is followed by one progress value, and one more closes the file: records 0
        // and 1, a progress value after each and a closing 100 give 3 values for 2 records.
        if (m_file.progressCalls != m_file.records + 1)
            Fault(std::to_string(m_file.progressCalls) + " progress values for " + std::to_string(m_file.records)
                  + " records");
        if (m_file.progress != 100.0f)
            Fault("the last progress value is " + std::to_string(m_file.progress));
        if (m_file.lateCall)
            Fault(std::string(m_file.lateCall) + " after the last progress value");
        if (m_file.lastRecordDone && !m_file.reported)
            Fault("SetCurrentRecord(-1) without a message");
    } else if (!m_file.reported) {
        Fault("a file neither imported nor reported");
    }
    if (const std::string fault = m_balance.Check(); !fault.empty())
        Fault("at the file's end: " + fault);
    m_inFile = false;
}

void CImportInvariants::OnRecord(int index)
{
    if (!m_file.opened)
        return Fault("SetCurrentRecord before the file's parser was made");
    if (index == -1) {
        if (m_file.progressCalls != m_file.records + 1)
            Fault("SetCurrentRecord(-1) before the file's last progress value");
        m_file.lastRecordDone = true;
        return;
    }
    // Record n is due after exactly n progress values. A progress value before record 0 makes the
    // count 1 and faults here.
    if (index != m_file.records)
        Fault("SetCurrentRecord(" + std::to_string(index) + ") where record " + std::to_string(m_file.records)
              + " was due");
    else if (m_file.progressCalls != m_file.records)
        Fault("record " + std::to_string(index) + " begins without the previous record's progress value");
    ++m_file.records;
}

void CImportInvariants::OnProgress(float percent)
{
    if (!m_file.opened)
        return Fault("SetProgress before the file's parser was made");
    // The range is negated so that NaN, for which both comparisons are false, is a fault too.
    if (!(percent >= m_file.progress && percent <= 100.0f))
        Fault("progress " + std::to_string(percent) + " after " + std::to_string(m_file.progress));
    if (m_file.progressCalls == m_file.records + 1)
        Fault("a second progress value for one record");
    m_file.progress = percent;
    ++m_file.progressCalls;
    // A progress value clears lateCall, so EndFile reports only target calls made after the last
    // one.
    m_file.lateCall = nullptr;
}

void CImportInvariants::OnMessage(std::wstring_view message)
{
    m_file.reported = true;
    if (!m_file.opened) {
        if (message != TEXT_CANNOT_OPEN_FILE)
            Fault("a file that was not opened got another message than the open failure");
        return;
    }
    if (!m_file.lastRecordDone)
        Fault("a message about the whole file without SetCurrentRecord(-1) before it");
    if (message != TEXT_UNKNOWN_FILE_FORMAT && message != TEXT_CANNOT_READ_FILE)
        Fault("an opened file got another message than the unknown format or the read error");
}

void CImportInvariants::Fault(const std::string& what)
{
    m_faults.push_back("file " + std::to_string(m_files) + ": " + what);
}
