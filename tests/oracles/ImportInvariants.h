// What every import looks like to the host, whatever the files held. Per file,
// from its SetCurrentFile to the next one or to the end of the import:
// - a file that could not be opened gets the open-failure message and nothing
//   else;
// - an opened file announces its records in order from 0, sends one progress
//   value after each record and one more at the end, never lower than the one
//   before, within 0 to 100, the last one 100;
// - after the file's last progress value only SetCurrentRecord(-1) and the
//   unknown-format or the read-error message may follow, and Releases;
// - the host references are back in balance (CReferenceBalance).
// No call comes before the first file or after the import has returned.
#pragma once

#include "host/recording/HostCall.h"
#include "host/recording/HostObjects.h"
#include "host/recording/ReferenceBalance.h"

#include <string>
#include <vector>

class CImportInvariants {
public:
    explicit CImportInvariants(const CHostObjects& objects);

    void OnCall(const HostCall& call);
    // The import returned: ends the last file.
    void OnImportEnd();

    // Each broken invariant, in words, in the order found.
    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    struct FileState {
        bool opened = false;         // the parser asked for the converter provider
        bool reported = false;       // the file's message came: nothing follows it
        bool lastRecordDone = false; // SetCurrentRecord(-1) came
        int records = 0;
        int progressCalls = 0;
        float progress = 0.0f;
        const char* lateCall = nullptr; // a call after the latest progress value
    };

    void BeginFile();
    void EndFile();
    void OnRecord(int index);
    void OnProgress(float percent);
    void OnMessage(std::wstring_view message);
    void Fault(const std::string& what);

    CReferenceBalance m_balance;
    std::vector<std::string> m_faults;
    int m_files = 0;
    bool m_inFile = false;
    FileState m_file;
};
