// The whole import of a generated file, as a host runs it: the plug-in
// library loaded by path, CreatePlugin, LoadSettings, Import, with the minimal
// host. The whole file a iteration, reported in records and bytes per second.
#include "host/recording/FileList.h"
#include "host/recording/PluginLibrary.h"
#include "host/recording/SettingsStore.h"
#include "bench/BenchData.h"
#include "bench/MinimalHost.h"
#include "resources/Instruments.h"
#include "sdk/RefPtr.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kRecordCount = 100000;

template <Instrument instrument>
void ImportFile(benchmark::State& state)
{
    const CDataFile data(instrument, kRecordCount);
    const CPluginLibrary library(PLUGIN_LIBRARY_PATH);
    const auto plugin = Plugin::CRefPtr<Plugin::IGroundBasedMIP>::Adopt(library.CreatePlugin());
    CSettingsStore settings;
    settings.Set(DeviceType::kKey, instrument == Instrument::Model3TA5 ? DeviceType::k3TA5 : DeviceType::k4TA5);
    plugin->LoadSettings(&settings);
    for (auto _ : state) {
        CMinimalTarget target;
        CFileList files({data.Path().wstring()});
        plugin->Import(&files, &target);
        benchmark::DoNotOptimize(target.Calls());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.Bytes()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecordCount));
}

BENCHMARK(ImportFile<Instrument::Model3TA5>)->Name("ImportFile3TA5")->Unit(benchmark::kMillisecond);
BENCHMARK(ImportFile<Instrument::Model4TA5>)->Name("ImportFile4TA5")->Unit(benchmark::kMillisecond);

} // namespace
