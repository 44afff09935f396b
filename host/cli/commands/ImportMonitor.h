// Watches an import on the user's behalf: reports each file's errors on
// standard error with the file's path, counts its records into the file's
// report, has each call checked, drives the progress line, and passes every
// call on to the output.
#pragma once

#include "host/recording/HostCall.h"
#include "host/cli/formats/FileReport.h"
#include "host/cli/formats/OutputFormat.h"

#include <filesystem>
#include <string>

class COutputBuffer;
class CProgressBar;
class CRecordChecks;

class CImportMonitor final : public IHostCallSink {
public:
    CImportMonitor(IOutputFormat& output, COutputBuffer& buffer, CProgressBar& progress, CRecordChecks& checks);

    // The report the calls of the next file fill, kept until the next file;
    // the path the host opens it by.
    void BeginFile(FileReport& report, std::filesystem::path path)
    {
        m_report = &report;
        m_path = std::move(path);
    }
    void OnCall(const HostCall& call) override;

    // The host's own reading of the file failed: the file fails too.
    void ReportHostReadError();
    // Whether any file reported an error.
    bool AnyFileFailed() const { return m_anyFileFailed; }

private:
    // Whether the checks and the output act on a call: each is told only of
    // the calls it acts on, where most calls interest one of them or none.
    struct CallRoute {
        bool toChecks;
        bool toOutput;
    };

    // A new file or a file's error: a few calls among millions, kept out of
    // the path every call takes.
    [[gnu::cold]] void OnFileEvent(const HostCall& call);
    void ReportFileError(std::wstring_view message);
    void ReportMessage(std::string message);

    // An output format, not any sink: the compiler then does not guess that
    // the calls go on to another monitor, a test every call would pay for.
    IOutputFormat& m_output;
    COutputBuffer& m_buffer;
    CProgressBar& m_progress;
    CRecordChecks& m_checks;
    PerHostOp<CallRoute> m_routes;
    FileReport* m_report = nullptr;
    std::filesystem::path m_path;
    bool m_anyFileFailed = false;
};
