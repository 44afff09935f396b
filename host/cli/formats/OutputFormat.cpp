/*
 * Holds the table of output formats and the factories that make them. The row formats are wrapped
 * in a CRowBuilder, which turns calls into rows, while trace receives the calls directly. Describe
 * indexes the table by the enum value, which the static_assert keeps valid.
 */
#include "host/cli/formats/OutputFormat.h"

#include "host/cli/formats/CsvOutput.h"
#include "host/cli/formats/JsonOutput.h"
#include "host/cli/formats/RowBuilder.h"
#include "host/cli/formats/SummaryOutput.h"
#include "host/cli/formats/TableOutput.h"
#include "host/cli/formats/TraceOutput.h"

#include <iterator>
#include <type_traits>

namespace {

// The constructor is chosen at compile time: writers that take a line width (table, summary)
// receive it, and the others (csv, json) are built without it.
template <class Writer>
std::unique_ptr<IOutputFormat> MakeRows(COutputBuffer& out, std::size_t lineWidth)
{
    if constexpr (std::is_constructible_v<Writer, COutputBuffer&, std::size_t>)
        return std::make_unique<CRowBuilder>(std::make_unique<Writer>(out, lineWidth));
    else
        return std::make_unique<CRowBuilder>(std::make_unique<Writer>(out));
}

// Trace ignores the line width and is not wrapped in a row builder.
std::unique_ptr<IOutputFormat> MakeTrace(COutputBuffer& out, std::size_t)
{
    return std::make_unique<CTraceOutput>(out);
}

// The order here is both the --help order and the enum order.
constexpr OutputFormatInfo kFormats[] = {
    {OutputFormat::Table, "table",
     "per file, its rows fitted to the terminal: angles in degrees, minutes and seconds, lengths in metres",
     MakeRows<CTableOutput>},
    {OutputFormat::Csv, "csv", "one row per job record, station and point, decimal degrees and metres",
     MakeRows<CCsvOutput>},
    {OutputFormat::Json, "json", "the rows of csv, with each file's messages and warnings", MakeRows<CJsonOutput>},
    {OutputFormat::Summary, "summary", "per file: instrument, records, jobs, stations, points and messages",
     MakeRows<CSummaryOutput>},
    {OutputFormat::Trace, "trace", "every call the plug-in makes on the host, one JSON object a line", MakeTrace},
};

constexpr bool EachEntryAtItsFormat()
{
    for (std::size_t i = 0; i < std::size(kFormats); ++i)
        if (static_cast<std::size_t>(kFormats[i].format) != i)
            return false;
    return true;
}
// Reordering either the enum or the table without the other fails the build.
static_assert(EachEntryAtItsFormat(), "each format's entry stands at the format's place");

} // namespace

std::span<const OutputFormatInfo> OutputFormats()
{
    return kFormats;
}

const OutputFormatInfo& Describe(OutputFormat format)
{
    // Indexing is correct only because each entry stands at its enum value.
    return kFormats[static_cast<std::size_t>(format)];
}
