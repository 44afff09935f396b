// Checks each record's calls as the plug-in makes them and warns of what a
// surveyor must look at: a value the host's converters refuse, an angle
// outside 0-360 degrees or a negative distance, a date that is not in the
// calendar, values without a name, and a record that sends nothing although
// it holds text, whose type the plug-in did not recognise. Each warning gives
// the record's line and text.
#pragma once

#include "host/HostCall.h"
#include "host/cli/checks/FileWarnings.h"
#include "host/cli/checks/RecordCursor.h"

#include <filesystem>

class CRecordChecks {
public:
    explicit CRecordChecks(CFileWarnings& warnings) : m_warnings(warnings) {}

    // The file whose records the next calls are about.
    void BeginFile(const std::filesystem::path& path, std::size_t recordLength);
    void OnCall(const HostCall& call);
    void EndFile() { EndRecord(); }
    // The file's records, at the one whose calls are being made.
    const CRecordCursor& Records() const { return m_cursor; }

private:
    // These two kept out of line, so that the path every call takes saves few
    // registers.
    [[gnu::noinline]] void BeginRecord(int index);
    [[gnu::noinline]] void OnConvert(const HostCall& call);
    void EndRecord();
    void OnValue(const HostCall& call);
    // The texts are made only when a warning is found.
    [[gnu::cold]] void WarnQuoted(WarningKind kind, const char* problem, std::wstring_view text);
    void Warn(WarningKind kind, const std::string& problem, const std::string& text);
    // The record's text as the plug-in reads it, for a warning.
    std::string RecordText() const;

    CFileWarnings& m_warnings;
    CRecordCursor m_cursor;
    bool m_inRecord = false;
    int m_record = -1;
    bool m_sentSomething = false;
    bool m_named = false;
    bool m_valuesWithoutName = false;
    std::wstring m_lastConverted; // the text of the latest Convert call
};
