// The forms in which ta5-import shows an import. Each output receives every
// call the plug-in makes on the host, in order, and writes as they arrive;
// each file's calls come between its BeginFile and EndFile.
#pragma once

#include "host/recording/HostCall.h"
#include "host/cli/formats/FileReport.h"

#include <memory>

class COutputBuffer;

enum class OutputFormat { Table, Csv, Json, Summary, Trace };

class IOutputFormat : public IHostCallSink {
public:
    virtual ~IOutputFormat() = default;
    // Before the plug-in is asked to import the file: its path and instrument are known.
    virtual void BeginFile(const FileReport&) {}
    // After its import: the report is complete.
    virtual void EndFile(const FileReport&) {}
    // Completes the output after the import's last call.
    virtual void Finish() = 0;
};

std::unique_ptr<IOutputFormat> MakeOutputFormat(OutputFormat format, COutputBuffer& out);
