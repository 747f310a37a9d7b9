#include "area_sum/area_sum.h"
#include "runtime/error.h"

#include <benchmark/benchmark.h>
#include <string_view>

namespace {

void areaSumOf(benchmark::State& state, std::string_view radius)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(zantovel::areaSum(radius));
    }
}

// The overflow is a thrown error, so its cost is the cost of an exception.
void areaSumOverflowing(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(zantovel::areaSum("3E4"));
        } catch (const zantovel::runtime::Error& error) {
            benchmark::DoNotOptimize(error.number());
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(areaSumOf, preset, std::string_view("10"));
BENCHMARK_CAPTURE(areaSumOf, fraction, std::string_view("2.5"));
BENCHMARK_CAPTURE(areaSumOf, fourDigits, std::string_view("9999"));
BENCHMARK_CAPTURE(areaSumOf, exponent, std::string_view("2E4"));
BENCHMARK_CAPTURE(areaSumOf, empty, std::string_view(""));
BENCHMARK_CAPTURE(areaSumOf, noNumber, std::string_view("abc"));
BENCHMARK(areaSumOverflowing);

BENCHMARK_MAIN();
