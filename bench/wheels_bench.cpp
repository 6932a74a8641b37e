// Coverage figures of the largest wheel tables: cheap enough to compute
// whenever a page or the command line shows them, instead of storing them.

#include <benchmark/benchmark.h>

#include "screening/wheel_tables.h"

namespace {

void BM_WheelCoverage(benchmark::State& state) {
    const auto g = static_cast<mirelk::WheelGuarantee>(state.range(0));
    const int perCover = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(mirelk::ComputeWheelCoverage(g, mirelk::kWheelMaxReds, perCover));
}
BENCHMARK(BM_WheelCoverage)->ArgNames({"guarantee", "perCover"})->ArgsProduct({{0, 1, 2}, {0, 1}});

}  // namespace
