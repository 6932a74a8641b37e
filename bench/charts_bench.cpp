// The chart pages recompute their figures at every paint, without caching: one
// histogram over up to 3000 draws, or one 30-draw trend.
#include <benchmark/benchmark.h>

#include "core/chart_data.h"
#include "core/history.h"

using namespace mirelk;

namespace {
const DrawHistory& RealHistory() {
    static const DrawHistory history = [] {
        DrawHistory h;
        h.Load(MIRELK_RES_DIR);
        return h;
    }();
    return history;
}

// Argument: the histogram item (0 odd count, 2 sum, 19 red frequency, 20 zone ratio).
void BM_HistogramWindow3000(benchmark::State& state) {
    const DrawHistory& history = RealHistory();
    const int item = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Histogram h = ComputeHistogram(history, item, 3000);
        benchmark::DoNotOptimize(h.counts.data());
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_HistogramWindow3000)->Arg(0)->Arg(2)->Arg(19)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_TrendNewestThirty(benchmark::State& state) {
    const DrawHistory& history = RealHistory();
    const int first = TrendLastFirstRow(history.Count());
    for (auto _ : state) {
        const Trend t = ComputeTrend(history, 2, first);
        benchmark::DoNotOptimize(t.points.data());
    }
}
BENCHMARK(BM_TrendNewestThirty)->Unit(benchmark::kMicrosecond);
}  // namespace
