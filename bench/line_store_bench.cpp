// The ticket input box's text store over 1,000,000 lines: what replacing the
// whole text, one keystroke (a digit, then Backspace) in the middle, and a
// paste of all the lines, and 清空 with its undo cost, beside a plain memcpy of
// the text's bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "scoring/line_store.h"
#include "ticket_lines.h"

namespace {

using namespace mirelk;

constexpr int kLines = bench::kMillion;

const std::string& Lines() { return bench::MillionTicketLines(); }

void BM_MemcpyOfTheText(benchmark::State& state) {
    std::string copy(Lines().size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), Lines().data(), Lines().size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Lines().size()));
}

void BM_SetTextMillionLines(benchmark::State& state) {
    LineStore store;
    for (auto _ : state) {
        store.SetText(Lines());
        benchmark::DoNotOptimize(store.NonEmptyLines());
    }
    if (store.NonEmptyLines() != kLines) state.SkipWithError("wrong line count");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Lines().size()));
}

// One keystroke in the middle line: a digit typed, then Backspace, alternately.
void BM_KeystrokeInTheMiddleOfMillionLines(benchmark::State& state) {
    LineStore store;
    store.SetText(Lines());
    const size_t at = store.LineStart(store.LineTotal() / 2) + 3;
    bool typed = false;
    for (auto _ : state) {
        if (!typed)
            store.Replace(at, 0, "7", LineStore::Merge::Typing);
        else
            store.Replace(at, 1, std::string(), LineStore::Merge::Deleting);
        typed = !typed;
        benchmark::DoNotOptimize(store.NonEmptyLines());
    }
    if (store.NonEmptyLines() != kLines) state.SkipWithError("wrong line count");
}

// A million lines pasted into the middle of a million, then undone.
void BM_PasteMillionLinesIntoMillion(benchmark::State& state) {
    LineStore store;
    store.SetText(Lines());
    const size_t at = store.LineStart(store.LineTotal() / 2);
    for (auto _ : state) {
        store.Replace(at, 0, Lines());
        state.PauseTiming();
        store.Undo();
        state.ResumeTiming();
    }
    if (store.NonEmptyLines() != kLines) state.SkipWithError("wrong line count");
}

// 清空输入区 over a million lines as an undo step, then 撤消: the lines move
// into the step and back, so the pair costs about two line-start scans.
void BM_ClearMillionLinesAndUndo(benchmark::State& state) {
    LineStore store;
    store.SetText(Lines());
    for (auto _ : state) {
        store.ReplaceAll(std::string(), "清空输入区");
        store.Undo();
        benchmark::DoNotOptimize(store.NonEmptyLines());
    }
    if (store.NonEmptyLines() != kLines) state.SkipWithError("wrong line count");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Lines().size()));
}

}  // namespace

BENCHMARK(BM_MemcpyOfTheText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetTextMillionLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClearMillionLinesAndUndo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeystrokeInTheMiddleOfMillionLines)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PasteMillionLinesIntoMillion)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
