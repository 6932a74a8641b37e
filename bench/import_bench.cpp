// Importing draws from CSV: the bundled history as the export writes it, and a
// million-line file. Each run decodes, recognises the layout, reads every row
// and merges the draws into an empty history, as "导入…" and
// `mirelk-cli history import` do. Each input has a memcpy of its bytes beside
// it, the yardstick: read the medians as ratios to it. Run with
//   bench_import --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "core/draw_import.h"
#include "core/history.h"
#include "core/history_csv.h"
#include "core/history_merge.h"

using namespace mirelk;

namespace {
void ImportCsv(benchmark::State& state, const std::string& csv, std::size_t expected) {
    for (auto _ : state) {
        const ImportText text = DecodeImportBytes(csv);
        const DrawImport read = ReadDrawImport(text.text, text.encoding);
        const HistoryMerge merge = MergeImportedDraws(DrawHistory{}, read.draws, false);
        if (static_cast<std::size_t>(merge.history.Count()) != expected) state.SkipWithError("draws lost");
        benchmark::DoNotOptimize(merge.history.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}

// A copy of `bytes` into a buffer allocated once.
void Memcpy(benchmark::State& state, const std::string& bytes) {
    std::vector<char> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

const std::string& BundledHistoryCsv() {
    static const std::string csv = [] {
        DrawHistory history;
        history.Load(MIRELK_RES_DIR);
        return HistoryCsv(history);
    }();
    return csv;
}

void BM_MemcpyBundledHistoryCsv(benchmark::State& state) { Memcpy(state, BundledHistoryCsv()); }
BENCHMARK(BM_MemcpyBundledHistoryCsv)->Unit(benchmark::kMillisecond);

void BM_ImportBundledHistoryCsv(benchmark::State& state) {
    DrawHistory history;
    history.Load(MIRELK_RES_DIR);
    ImportCsv(state, BundledHistoryCsv(), static_cast<std::size_t>(history.Count()));
}
BENCHMARK(BM_ImportBundledHistoryCsv)->Unit(benchmark::kMillisecond);

// A header with the date, then a million draws of random numbers.
std::string MillionLineCsv() {
    std::string csv = "\xEF\xBB\xBF期号,开奖日期,红1,红2,红3,红4,红5,红6,蓝\r\n";
    std::mt19937 random(7);
    for (int i = 0; i < 1'000'000; ++i) {
        int reds[33];
        for (int r = 0; r < 33; ++r) reds[r] = r + 1;
        for (int k = 0; k < 6; ++k) std::swap(reds[k], reds[k + static_cast<int>(random() % (33u - k))]);
        char row[96];
        std::snprintf(row, sizeof row, "%d,20%02d-%02d-%02d,%02d,%02d,%02d,%02d,%02d,%02d,%02d\r\n", 1000000 + i,
                      i % 90 + 10, i % 12 + 1, i % 28 + 1, reds[0], reds[1], reds[2], reds[3], reds[4], reds[5],
                      static_cast<int>(random() % 16 + 1));
        csv += row;
    }
    return csv;
}

const std::string& MillionLines() {
    static const std::string csv = MillionLineCsv();
    return csv;
}

void BM_MemcpyMillionLineCsv(benchmark::State& state) { Memcpy(state, MillionLines()); }
BENCHMARK(BM_MemcpyMillionLineCsv)->Unit(benchmark::kMillisecond);

void BM_ImportMillionLineCsv(benchmark::State& state) { ImportCsv(state, MillionLines(), 1'000'000); }
BENCHMARK(BM_ImportMillionLineCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reading alone (decoding, the layout, every row), without the merge.
void BM_ReadMillionLineCsv(benchmark::State& state) {
    const std::string& csv = MillionLines();
    for (auto _ : state) {
        const ImportText text = DecodeImportBytes(csv);
        const DrawImport read = ReadDrawImport(text.text, text.encoding);
        benchmark::DoNotOptimize(read.draws.size());
    }
}
BENCHMARK(BM_ReadMillionLineCsv)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
