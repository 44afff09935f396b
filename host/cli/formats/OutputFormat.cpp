#include "host/cli/formats/OutputFormat.h"

#include "host/cli/formats/CsvOutput.h"
#include "host/cli/formats/JsonOutput.h"
#include "host/cli/formats/RowBuilder.h"
#include "host/cli/formats/SummaryOutput.h"
#include "host/cli/formats/TableOutput.h"
#include "host/cli/formats/TraceOutput.h"

std::unique_ptr<IOutputFormat> MakeOutputFormat(OutputFormat format, COutputBuffer& out)
{
    switch (format) {
    case OutputFormat::Csv: return std::make_unique<CRowBuilder>(std::make_unique<CCsvOutput>(out));
    case OutputFormat::Json: return std::make_unique<CRowBuilder>(std::make_unique<CJsonOutput>(out));
    case OutputFormat::Summary: return std::make_unique<CRowBuilder>(std::make_unique<CSummaryOutput>(out));
    case OutputFormat::Trace: return std::make_unique<CTraceOutput>(out);
    case OutputFormat::Table: break;
    }
    return std::make_unique<CRowBuilder>(std::make_unique<CTableOutput>(out));
}
