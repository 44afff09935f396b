// Reading a generated file and cutting it into records: the whole file a
// iteration, reported in bytes of the file per second.
#include "../import/RecordReading.h"
#include "BenchData.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kRecordCount = 100000;

template <Instrument instrument, std::size_t recordLength>
void ReadRecordsOf(benchmark::State& state)
{
    const CDataFile data(instrument, kRecordCount);
    for (auto _ : state) {
        Platform::CTextFile file;
        if (!file.Open(data.Path().wstring())) {
            state.SkipWithError("cannot open the data file");
            return;
        }
        const CRecordList records = ReadRecords(file, recordLength);
        benchmark::DoNotOptimize(records.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.Bytes()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecordCount));
}

BENCHMARK(ReadRecordsOf<Instrument::Model3TA5, 84>)->Name("ReadRecords3TA5")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRecordsOf<Instrument::Model4TA5, 108>)->Name("ReadRecords4TA5")->Unit(benchmark::kMillisecond);

} // namespace
