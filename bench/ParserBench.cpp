// ParseRecord over generated records of each instrument, one record a
// iteration: the time is per record. The records come as the bytes of the
// single-byte ANSI code page with its table, as a regular file gives them, or
// as wide text, as the lines of a code page with characters of more than one
// byte give them. The host's part is the minimal host.
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "platform/AnsiToWide.h"
#include "bench/BenchData.h"
#include "bench/MinimalHost.h"

#include <benchmark/benchmark.h>

namespace {

// Enough set-ups that every kind of record and both angle units recur.
constexpr std::size_t kRecordCount = 10000;

void Parse(IParser& parser, const std::string& record, const Platform::ByteTable& table)
{
    parser.ParseRecord(record, table);
}

void Parse(IParser& parser, const std::wstring& record, const Platform::ByteTable&)
{
    parser.ParseRecord(record);
}

template <class Parser, class Record>
void ParseRecords(benchmark::State& state, const std::vector<Record>& records)
{
    const std::optional<Platform::ByteTable> table = Platform::AnsiByteTable();
    if (!table) {
        state.SkipWithError("the ANSI code page is not a single-byte one");
        return;
    }
    CMinimalTarget target;
    Parser parser(&target);
    std::size_t i = 0;
    for (auto _ : state) {
        Parse(parser, records[i], *table);
        i = i + 1 == records.size() ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(target.Calls());
    state.SetItemsProcessed(state.iterations());
}

void ParseRecord3TA5(benchmark::State& state)
{
    ParseRecords<CParser3TA5>(state, ByteRecords(Instrument::Model3TA5, kRecordCount));
}

void ParseRecord4TA5(benchmark::State& state)
{
    ParseRecords<CParser4TA5>(state, ByteRecords(Instrument::Model4TA5, kRecordCount));
}

void ParseWideRecord3TA5(benchmark::State& state)
{
    ParseRecords<CParser3TA5>(state, WideRecords(Instrument::Model3TA5, kRecordCount));
}

void ParseWideRecord4TA5(benchmark::State& state)
{
    ParseRecords<CParser4TA5>(state, WideRecords(Instrument::Model4TA5, kRecordCount));
}

BENCHMARK(ParseRecord3TA5);
BENCHMARK(ParseRecord4TA5);
BENCHMARK(ParseWideRecord3TA5);
BENCHMARK(ParseWideRecord4TA5);

} // namespace
