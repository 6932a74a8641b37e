// Coverage figures of the largest wheel tables: cheap enough to compute
// whenever a page or the command line shows them, instead of storing them.
// The exhaustive check of a wheel (a 大乐透 20-number 中5保4 wheel: 15,504
// five-subsets) and its figures over the draws a filter passes, beside a
// memcpy of its rows' bytes, and the generator: a
// search that reaches its lower bound, and a greedy start alone.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "screening/wheel_catalogue.h"
#include "screening/wheel_figures.h"
#include "screening/wheel_proof.h"
#include "screening/wheel_search.h"
#include "screening/wheel_tables.h"

namespace {

void BM_WheelCoverage(benchmark::State& state) {
    const auto g = static_cast<mirelk::WheelGuarantee>(state.range(0));
    const int perCover = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(mirelk::ComputeWheelCoverage(g, mirelk::kWheelMaxReds, perCover));
}
BENCHMARK(BM_WheelCoverage)->ArgNames({"guarantee", "perCover"})->ArgsProduct({{0, 1, 2}, {0, 1}});

std::vector<std::uint8_t> DltTwentyHit5Keep4() {
    const mirelk::WheelRows wheel = mirelk::FindShippedWheel({5, 5, 4}, 20);
    return {wheel.data, wheel.data + static_cast<std::ptrdiff_t>(wheel.rowCount) * 5};
}

void BM_ProveDltTwentyHit5Keep4(benchmark::State& state) {
    const std::vector<std::uint8_t> rows = DltTwentyHit5Keep4();
    const int count = static_cast<int>(rows.size() / 5);
    for (auto _ : state) {
        const mirelk::WheelProof proof = mirelk::ProveWheel({5, 5, 4}, 20, rows, count);
        if (!proof.holds()) state.SkipWithError("the wheel does not hold");
        benchmark::DoNotOptimize(proof.subsetsSatisfied);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
    state.counters["rows"] = count;
}
BENCHMARK(BM_ProveDltTwentyHit5Keep4)->Unit(benchmark::kMicrosecond);

// The figures of a filtered reduction of the same wheel: about half of the
// C(20, 5) = 15,504 draws pass (every other one in colex order).
void BM_FilteredFiguresDltTwentyHit5Keep4(benchmark::State& state) {
    const mirelk::WheelRows wheel = mirelk::FindShippedWheel({5, 5, 4}, 20);
    std::vector<mirelk::wheel_subsets::Mask> passing;
    bool keep = true;
    mirelk::wheel_subsets::ForEachSubset(20, 5, [&](mirelk::wheel_subsets::Mask draw) {
        if (keep) passing.push_back(draw);
        keep = !keep;
    });
    // The filter keeps the rows that pass: those of the passing draws.
    const mirelk::FilteredDraws filtered{passing, passing};
    for (auto _ : state) benchmark::DoNotOptimize(mirelk::MeasureWheelFigures(wheel, 0, &filtered).subsetsSatisfied);
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * static_cast<std::int64_t>(wheel.rowCount) * 5));
}
BENCHMARK(BM_FilteredFiguresDltTwentyHit5Keep4)->Unit(benchmark::kMicrosecond);

// The yardstick: a copy of the same rows' bytes into a buffer allocated once.
void BM_MemcpyDltTwentyHit5Keep4Rows(benchmark::State& state) {
    const std::vector<std::uint8_t> rows = DltTwentyHit5Keep4();
    std::vector<std::uint8_t> copy(rows.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), rows.data(), rows.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
}
BENCHMARK(BM_MemcpyDltTwentyHit5Keep4Rows);

// 大乐透 中4保4 for 12 numbers: the search stops when it reaches the bound (113).
void BM_GenerateToTheBound(benchmark::State& state) {
    mirelk::WheelSearchOptions options;
    options.seconds = 60;
    for (auto _ : state) {
        const auto wheel = mirelk::GenerateWheel({5, 4, 4}, 12, options);
        if (!wheel || !wheel->reachedBound) state.SkipWithError("the bound was not reached");
        benchmark::DoNotOptimize(wheel);
    }
}
BENCHMARK(BM_GenerateToTheBound)->Unit(benchmark::kMillisecond);

// The greedy start alone (no search time), proof and greedy order included:
// 大乐透 中5保4 for 20 numbers, 双色球 中6保4 for 20 reds.
void BM_GenerateGreedyStart(benchmark::State& state) {
    const mirelk::Guarantee g{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 4};
    mirelk::WheelSearchOptions options;
    options.seconds = 0;
    for (auto _ : state) {
        const auto wheel = mirelk::GenerateWheel(g, 20, options);
        if (!wheel) state.SkipWithError("no wheel");
        benchmark::DoNotOptimize(wheel);
    }
}
BENCHMARK(BM_GenerateGreedyStart)->ArgNames({"k", "p"})->Args({5, 5})->Args({6, 6})->Unit(benchmark::kMillisecond);

}  // namespace
