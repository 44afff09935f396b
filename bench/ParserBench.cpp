// ParseRecord over generated records of each instrument, one record a
// iteration: the time is per record. The host's part is the minimal host.
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"
#include "bench/BenchData.h"
#include "bench/MinimalHost.h"

#include <benchmark/benchmark.h>

namespace {

// Enough set-ups that every kind of record and both angle units recur.
constexpr std::size_t kRecordCount = 10000;

template <class Parser>
void ParseRecords(benchmark::State& state, Instrument instrument)
{
    const std::vector<std::wstring> records = WideRecords(instrument, kRecordCount);
    CMinimalTarget target;
    Parser parser(&target);
    std::size_t i = 0;
    for (auto _ : state) {
        parser.ParseRecord(records[i]);
        i = i + 1 == records.size() ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(target.Calls());
    state.SetItemsProcessed(state.iterations());
}

void ParseRecord3TA5(benchmark::State& state)
{
    ParseRecords<CParser3TA5>(state, Instrument::Model3TA5);
}

void ParseRecord4TA5(benchmark::State& state)
{
    ParseRecords<CParser4TA5>(state, Instrument::Model4TA5);
}

BENCHMARK(ParseRecord3TA5);
BENCHMARK(ParseRecord4TA5);

} // namespace
