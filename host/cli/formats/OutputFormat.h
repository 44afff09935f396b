// The forms in which ta5-import shows an import. Each output receives every
// call the plug-in makes on the host, in order, and writes as they arrive;
// each file's calls come between its BeginFile and EndFile.
#pragma once

#include "host/recording/HostCall.h"
#include "host/cli/formats/FileReport.h"

#include <memory>
#include <span>

class COutputBuffer;

enum class OutputFormat { Table, Csv, Json, Summary, Trace };

class IOutputFormat : public IHostCallSink {
public:
    virtual ~IOutputFormat() = default;
    // The calls this output acts on, asked once before the first call: it is
    // told of no other, so that calls it ignores cost it nothing.
    virtual PerHostOp<bool> CallsHeard() const { return TabulateHostOps([](HostOp) { return true; }); }
    // Before the plug-in is asked to import the file: its path and instrument are known.
    virtual void BeginFile(const FileReport&) {}
    // After its import: the report is complete.
    virtual void EndFile(const FileReport&) {}
    // Completes the output after the import's last call.
    virtual void Finish() = 0;
};

// Each format once: the name --format takes, what --help says of it, and
// the writer it makes, whose lines the table and the summary keep within
// lineWidth characters. The command line, its help, the manual page, the
// shell completion and the import all read this table.
struct OutputFormatInfo {
    OutputFormat format;
    const char* name;
    const char* description;
    std::unique_ptr<IOutputFormat> (*make)(COutputBuffer& out, std::size_t lineWidth);
};

// In the order --help lists them, the default first.
std::span<const OutputFormatInfo> OutputFormats();

const OutputFormatInfo& Describe(OutputFormat format);
