// The forms in which ta5-import shows an import. Each output receives every
// call the plug-in makes on the host, in order, and writes as they arrive.
#pragma once

#include "host/HostCall.h"

#include <memory>

class COutputBuffer;

enum class OutputFormat { Table, Csv, Json, Summary, Trace };

class IOutputFormat : public IHostCallSink {
public:
    virtual ~IOutputFormat() = default;
    // Completes the output after the import's last call.
    virtual void Finish() = 0;
};

std::unique_ptr<IOutputFormat> MakeOutputFormat(OutputFormat format, COutputBuffer& out);
