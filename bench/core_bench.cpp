// Conditions over every red combination, loading the real history, statistics.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/conditions.h"
#include "core/fileio.h"
#include "core/history.h"
#include "core/stats.h"

using namespace mirelk;

namespace {
// The table is built on the first call and then shared by reference, so later calls cost nothing.
// Each combination is ascending, and the whole list is in lexicographic order.
const std::vector<RedCombo>& AllCombinations() {
    static const std::vector<RedCombo> all = [] {
        std::vector<RedCombo> v;
        // This is C(33,6), the exact number of combinations, so the vector never reallocates while
        // it fills.
        v.reserve(1107568);
        // Each upper bound leaves room for the larger numbers still to come: a stops at 28 because
        // 29 to 33 are the last five. Starting each loop one above the previous number rules out
        // duplicates and reorderings.
        for (int a = 1; a <= 28; ++a)
            for (int b = a + 1; b <= 29; ++b)
                for (int c = b + 1; c <= 30; ++c)
                    for (int d = c + 1; d <= 31; ++d)
                        for (int e = d + 1; e <= 32; ++e)
                            for (int f = e + 1; f <= 33; ++f)
                                v.push_back({static_cast<std::int8_t>(a), static_cast<std::int8_t>(b),
                                             static_cast<std::int8_t>(c), static_cast<std::int8_t>(d),
                                             static_cast<std::int8_t>(e), static_cast<std::int8_t>(f)});
        return v;
    }();
    return all;
}

const std::filesystem::path kResDir = MIRELK_RES_DIR;

void BM_AllConditionsAllCombinations(benchmark::State& state) {
    // Fetched before the timed loop, so building the table is not measured.
    const auto& all = AllCombinations();
    for (auto _ : state) {
        long long checksum = 0;
        for (const auto& c : all) {
            const auto values = ComputeAllConditions(c);
            // Folding two values per combination into one sum makes the work observable, so the
            // optimizer cannot drop the calls.
            checksum += values[2] + values[19];
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(all.size()));
    // The inverted rate is in seconds per combination: 1,107,568 combinations in 0.11 s give about
    // 1e-7, read as 100 ns.
    state.counters["ns_per_combination"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(all.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllConditionsAllCombinations)->Unit(benchmark::kMillisecond);

void BM_LoadRealHistory(benchmark::State& state) {
    for (auto _ : state) {
        // A new object each time makes every load start from an empty history.
        DrawHistory history;
        benchmark::DoNotOptimize(history.Load(kResDir));
        benchmark::DoNotOptimize(history.Count());
    }
}
BENCHMARK(BM_LoadRealHistory)->Unit(benchmark::kMicrosecond);

void BM_RecomputeBallStatsWindow3000(benchmark::State& state) {
    DrawHistory history;
    history.Load(kResDir);
    BallStats stats;
    for (auto _ : state) {
        RecomputeBallStats(stats, history, 3000);
        benchmark::DoNotOptimize(stats.dueScore[0]);
    }
}
BENCHMARK(BM_RecomputeBallStatsWindow3000)->Unit(benchmark::kMicrosecond);
}  // namespace
