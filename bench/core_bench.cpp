// Conditions over every red combination, loading the real history, statistics.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/condition_bits.h"
#include "core/conditions.h"
#include "core/fileio.h"
#include "core/game_conditions.h"
#include "core/history.h"
#include "core/stats.h"

using namespace mirelk;

namespace {
// The list is built on the first call and kept for the rest of the run, so a benchmark has to
// fetch it before its timed loop or the building would be measured too.
const std::vector<RedCombo>& AllCombinations() {
    static const std::vector<RedCombo> all = [] {
        std::vector<RedCombo> v;
        // 1,107,568 is the number of ways to choose 6 numbers out of 33, so the vector gets its
        // full size once and no push_back reallocates.
        v.reserve(1107568);
        // Each loop starts above the number before it, which keeps a combination ascending and
        // free of duplicates. Each upper bound leaves room for the numbers still to come: with a =
        // 28 the only combination left is 28 29 30 31 32 33.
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
    const auto& all = AllCombinations();
    for (auto _ : state) {
        // Feeding two of the values into a sum that DoNotOptimize receives keeps the compiler from
        // dropping the calculation as unused.
        long long checksum = 0;
        for (const auto& c : all) {
            const auto values = ComputeAllConditions(c);
            checksum += values[2] + values[19];
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(all.size()));
    // kIsRate divides the count by the elapsed time and kInvert takes the reciprocal, so the
    // figure is seconds per combination: one pass in 0.011 s gives about 9.9e-9.
    state.counters["ns_per_combination"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(all.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllConditionsAllCombinations)->Unit(benchmark::kMillisecond);

// Each game's conditions over every one of its front sets, the one-pass
// calculator and the bit-pattern fast path, beside a memcpy of the same front
// sets: the ratios of the two games are to be alike.
template <class Shape>
const std::vector<FrontNumbers<Shape>>& AllFrontSets() {
    // Every Shape has its own static list, filled on first use and then shared by the benchmarks
    // of that shape.
    static const std::vector<FrontNumbers<Shape>> all = [] {
        std::vector<FrontNumbers<Shape>> v;
        FrontNumbers<Shape> s{};
        constexpr int kPicks = Shape::kFrontPicks, kPool = Shape::kFrontPool;
        for (int i = 0; i < kPicks; ++i) s[static_cast<size_t>(i)] = static_cast<std::int8_t>(i + 1);
        // Steps through the ascending sets in lexicographic order, storing each before moving on
        // so that the first and last are included. With 3 picks from 5, {1,2,5} has its last place
        // at the limit 5, so the middle place goes from 2 to 3 and the last restarts just above
        // it: {1,3,4}. After {3,4,5} every place is at its limit, i reaches -1 and the loop ends.
        while (true) {
            v.push_back(s);
            int i = kPicks - 1;
            while (i >= 0 && s[static_cast<size_t>(i)] == kPool - kPicks + 1 + i) --i;
            if (i < 0) break;
            ++s[static_cast<size_t>(i)];
            for (int j = i + 1; j < kPicks; ++j)
                s[static_cast<size_t>(j)] = static_cast<std::int8_t>(s[static_cast<size_t>(j - 1)] + 1);
        }
        return v;
    }();
    return all;
}

template <class Shape>
void SetPerFrontSet(benchmark::State& state, std::size_t sets) {
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(sets));
    // Bytes are counted as the size of the front sets whatever form a benchmark reads them in, so
    // its throughput can be set directly against the memcpy.
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(sets * sizeof(FrontNumbers<Shape>)));
}

template <class Shape>
void BM_FrontConditionsAllSets(benchmark::State& state) {
    const auto& all = AllFrontSets<Shape>();
    for (auto _ : state) {
        long long checksum = 0;
        for (const auto& s : all) {
            const auto values = ComputeFrontConditions<Shape>(s);
            checksum += values[2] + values[19];
        }
        benchmark::DoNotOptimize(checksum);
    }
    SetPerFrontSet<Shape>(state, all.size());
}
BENCHMARK(BM_FrontConditionsAllSets<SsqShape>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontConditionsAllSets<DltShape>)->Unit(benchmark::kMillisecond);

template <class Shape>
void BM_FrontValueBytesAllSets(benchmark::State& state) {
    const auto& all = AllFrontSets<Shape>();
    // The sets are packed into masks before timing starts, so only the work on the bits is
    // measured. Number r sets bit r and bit 0 stays clear: {1,2,3} becomes 14.
    std::vector<std::uint64_t> masks;
    for (const auto& s : all) {
        std::uint64_t m = 0;
        for (auto r : s) m |= std::uint64_t{1} << r;
        masks.push_back(m);
    }
    for (auto _ : state) {
        std::uint64_t checksum = 0;
        for (std::uint64_t m : masks) {
            const condition_bits::ValueBytes v = condition_bits::ValuesOfBits<Shape>(m);
            // All four words enter the checksum, so none of them can be optimised away.
            checksum += v.word[0] ^ v.word[1] ^ v.word[2] ^ v.word[3];
        }
        benchmark::DoNotOptimize(checksum);
    }
    SetPerFrontSet<Shape>(state, all.size());
}
BENCHMARK(BM_FrontValueBytesAllSets<SsqShape>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontValueBytesAllSets<DltShape>)->Unit(benchmark::kMillisecond);

template <class Shape>
void BM_MemcpyFrontSets(benchmark::State& state) {
    const auto& all = AllFrontSets<Shape>();
    // Allocated and filled before the loop, which leaves only the copying in the measured time.
    std::vector<FrontNumbers<Shape>> copy(all.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), all.data(), all.size() * sizeof(FrontNumbers<Shape>));
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as observed, so the memcpy has to be carried
        // out in every iteration.
        benchmark::ClobberMemory();
    }
    SetPerFrontSet<Shape>(state, all.size());
}
BENCHMARK(BM_MemcpyFrontSets<SsqShape>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyFrontSets<DltShape>)->Unit(benchmark::kMicrosecond);

void BM_LoadRealHistory(benchmark::State& state) {
    for (auto _ : state) {
        // A new object per iteration makes each load start from an empty history; creating and
        // destroying it is part of the measured time.
        DrawHistory history;
        benchmark::DoNotOptimize(history.Load(kResDir));
        benchmark::DoNotOptimize(history.Count());
    }
}
BENCHMARK(BM_LoadRealHistory)->Unit(benchmark::kMicrosecond);

void BM_RecomputeBallStatsWindow3000(benchmark::State& state) {
    DrawHistory history;
    history.Load(kResDir);
    // The same stats object is passed to every iteration, and the history is loaded once outside
    // the timing, so the figure covers the recomputation alone.
    BallStats stats;
    for (auto _ : state) {
        RecomputeBallStats(stats, history, 3000);
        benchmark::DoNotOptimize(stats.dueScore[0]);
    }
}
BENCHMARK(BM_RecomputeBallStatsWindow3000)->Unit(benchmark::kMicrosecond);
}  // namespace
