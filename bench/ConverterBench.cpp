// The plug-in's converters, one word a iteration: the time is per word.
#include "converters/AngleDMSConverter.h"
#include "converters/AngleGonDXXConverter.h"
#include "converters/DistanceConverter.h"
#include "sdk/RefPtr.h"
#include "bench/MinimalHost.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Words as the records hold them, after trimming.
constexpr std::array kDmsWords = {L"1234530", L"0893015", L"12345305", L"904530", L"-0012003", L"5"};
constexpr std::array kGonWords = {L"1234567", L"0950123", L"3999999", L"-0012345", L"1000"};
constexpr std::array kDistanceWords = {L"123456", L"1520", L"6543210123", L"-1234", L"12.5", L"987"};

// Converts the words in turn, one per iteration. Any extra Args go to Converter's constructor
// after the provider, such as the 4 for the gon converter.
template <class Converter, class Interface, std::size_t N, class... Args>
void ConvertWords(benchmark::State& state, const std::array<const wchar_t*, N>& words, Args... args)
{
    // Adopt takes over the count of 1 that the new provider starts with, so it is freed along with
    // this pointer.
    const auto provider = Plugin::CRefPtr<Plugin::IConverterProvider>::Adopt(new CMinimalProvider());
    const Plugin::CRefPtr<Interface> converter(new Converter(provider.Get(), args...));
    std::size_t i = 0;
    for (auto _ : state) {
        double value = 0.0;
        // DoNotOptimize on both the result and value keeps the compiler from dropping the call.
        benchmark::DoNotOptimize(converter->Convert(words[i], &value));
        benchmark::DoNotOptimize(value);
        // Wraps after the last word: with six words, i goes 0 to 5 and back to 0.
        i = i + 1 == N ? 0 : i + 1;
    }
    // One item per iteration, so the reported rate is words converted per second.
    state.SetItemsProcessed(state.iterations());
}

void AngleDMSConverter(benchmark::State& state)
{
    ConvertWords<CAngleDMSConverter, Plugin::IAngleConverter>(state, kDmsWords);
}

void AngleGonDXXConverter(benchmark::State& state)
{
    ConvertWords<CAngleGonDXXConverter, Plugin::IAngleConverter>(state, kGonWords, 4);
}

void DistanceConverter(benchmark::State& state)
{
    ConvertWords<CDistanceConverter, Plugin::IDistanceConverter>(state, kDistanceWords);
}

BENCHMARK(AngleDMSConverter);
BENCHMARK(AngleGonDXXConverter);
BENCHMARK(DistanceConverter);

} // namespace
