// Reading a generated file and cutting it into records: the whole file a
// iteration, reported in bytes of the file per second. The records hold the
// code page's bytes, as with a single-byte ANSI code page; the "Converted"
// case reads them as a multi-byte code page has them read, each line
// converted to wide text first.
#include "import/RecordReading.h"
#include "bench/BenchData.h"
#include "parsers/Parser3TA5.h"
#include "parsers/Parser4TA5.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kRecordCount = 100000;

template <Instrument instrument, std::size_t recordLength, bool converted = false>
void ReadRecordsOf(benchmark::State& state)
{
    const CDataFile data(instrument, kRecordCount);
    const std::optional<Platform::ByteTable> byteTable = converted ? std::nullopt : Platform::AnsiByteTable();
    for (auto _ : state) {
        Platform::CTextFile file;
        if (!file.Open(data.Path().wstring())) {
            state.SkipWithError("cannot open the data file");
            return;
        }
        const CRecordList records = ReadRecords(file, recordLength, byteTable);
        benchmark::DoNotOptimize(records.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.Bytes()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecordCount));
}

BENCHMARK(ReadRecordsOf<Instrument::Model3TA5, CParser3TA5::kRecordLength>)
    ->Name("ReadRecords3TA5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRecordsOf<Instrument::Model4TA5, CParser4TA5::kRecordLength>)
    ->Name("ReadRecords4TA5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRecordsOf<Instrument::Model3TA5, CParser3TA5::kRecordLength, true>)
    ->Name("ReadRecords3TA5Converted")
    ->Unit(benchmark::kMillisecond);

} // namespace
