/*
 * Picks the writer for an output format: the CSV, JSON and table writers get their rows through a
 * CRowBuilder, while summary and trace take the host calls directly.
 */
#include "OutputFormat.h"

#include "CsvOutput.h"
#include "JsonOutput.h"
#include "RowBuilder.h"
#include "SummaryOutput.h"
#include "TableOutput.h"
#include "TraceOutput.h"

std::unique_ptr<IOutputFormat> MakeOutputFormat(OutputFormat format, COutputBuffer& out)
{
    switch (format) {
    case OutputFormat::Csv: return std::make_unique<CRowBuilder>(std::make_unique<CCsvOutput>(out));
    case OutputFormat::Json: return std::make_unique<CRowBuilder>(std::make_unique<CJsonOutput>(out));
    case OutputFormat::Summary: return std::make_unique<CSummaryOutput>(out);
    case OutputFormat::Trace: return std::make_unique<CTraceOutput>(out);
    // Table breaks to the return below, which also serves any value outside the enum.
    case OutputFormat::Table: break;
    }
    return std::make_unique<CRowBuilder>(std::make_unique<CTableOutput>(out));
}
