// A file's warnings as they are found: each kept in the file's report and
// counted; the first few of each kind shown on standard error with the file,
// the line and the record, unless the user asked for quiet.
#pragma once

#include "host/cli/formats/FileReport.h"

class COutputBuffer;
class CProgressBar;

class CFileWarnings {
public:
    // The first this many of each kind are shown and kept; the rest counted.
    static constexpr long long kShownPerKind = 5;

    CFileWarnings(COutputBuffer& out, CProgressBar& progress, bool quiet)
        : m_out(out), m_progress(progress), m_quiet(quiet)
    {
    }

    void BeginFile(FileReport& report) { m_report = &report; }
    void Add(Warning warning);
    // Tells what the host did with the file, once: "path: note", shown
    // as the warnings are but not counted among them.
    void Note(const std::string& note);
    // Says how many of each kind were not shown.
    void EndFile();

private:
    void Show(const std::string& line);

    COutputBuffer& m_out;
    CProgressBar& m_progress;
    bool m_quiet;
    FileReport* m_report = nullptr;
};
