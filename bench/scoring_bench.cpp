// Scoring run, prize check run and sorting by total over 1,000,000 typed lines,
// against the real history. Run with
//   bench_scoring --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
// and read the medians as ratios to BM_Memcpy's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/text.h"
#include "prize/check_run.h"
#include "prize/dlt_check_run.h"
#include "scoring/dlt_scoring_run.h"
#include "scoring/scoring_run.h"
#include "scoring/ticket_random.h"

namespace {

using namespace mirelk;

constexpr int kLines = 1'000'000;

const DrawHistory& RealHistory() {
    static const DrawHistory history = [] {
        DrawHistory h;
        h.Load(MIRELK_RES_DIR);
        return h;
    }();
    return history;
}

// Lines as users type or paste them: reds in any order, every separator choice,
// and now and then a line that fails the line rule.
const std::string& TypedInput() {
    static const std::string text = [] {
        TicketRandom random(2024);
        std::string out;
        out.reserve(static_cast<size_t>(kLines) * 22);
        for (int i = 0; i < kLines; ++i) {
            if (i % 100 == 99) {
                out += "01 02 03 04 05 06\r\n";  // no blue number
                continue;
            }
            Ticket t = random.RandomTicket();
            std::shuffle(t.reds.begin(), t.reds.end(), std::mt19937(static_cast<unsigned>(i)));
            out += FormatTicket(t, Separators{i % kNumberSeparatorCount, i % kRedBlueSeparatorCount});
            out += "\r\n";
        }
        return out;
    }();
    return text;
}

// The yardstick of the two runs below: a copy of the same input text into a
// buffer allocated once, so the ratios of their medians to this one hold across
// machines and loads.
void CopyEachIteration(benchmark::State& state, const std::string& input) {
    std::vector<char> copy(input.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), input.data(), input.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

void BM_Memcpy(benchmark::State& state) { CopyEachIteration(state, TypedInput()); }
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScoringRun(benchmark::State& state) {
    const DrawHistory& history = RealHistory();
    const std::string& input = TypedInput();
    for (auto _ : state) {
        ScoringRun run = RunScoring(history, input);
        benchmark::DoNotOptimize(run.rows.data());
        if (run.RowCount() != kLines) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ScoringRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckRun(benchmark::State& state) {
    const DrawHistory& history = RealHistory();
    const std::string& input = TypedInput();
    for (auto _ : state) {
        CheckOutcome outcome = RunPrizeCheck(history, 0, input);
        benchmark::DoNotOptimize(outcome.run.total);
        if (outcome.run.RowCount() != kLines) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CheckRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// 大乐透 lines typed the same way: five front numbers in any order, two back
// numbers, every separator choice, now and then a line a number short.
const std::string& TypedDltInput() {
    static const std::string text = [] {
        std::mt19937 random(2024);
        std::string out;
        out.reserve(static_cast<size_t>(kLines) * 22);
        const char separators[] = " ,-";
        for (int i = 0; i < kLines; ++i) {
            if (i % 100 == 99) {
                out += "01 02 03 04 05 06\r\n";
                continue;
            }
            std::vector<int> front(35);
            std::iota(front.begin(), front.end(), 1);
            std::shuffle(front.begin(), front.end(), random);
            const int b1 = static_cast<int>(random() % 12) + 1;
            int b2 = static_cast<int>(random() % 11) + 1;
            if (b2 >= b1) ++b2;
            const char sep = separators[i % 3];
            char line[32];
            std::snprintf(line, sizeof line, "%02d%c%02d%c%02d%c%02d%c%02d|%02d%c%02d\r\n", front[0], sep, front[1],
                          sep, front[2], sep, front[3], sep, front[4], b1, sep, b2);
            out += line;
        }
        return out;
    }();
    return text;
}

const DrawHistory& RealDltHistory() {
    static const DrawHistory history = [] {
        DrawHistory h(Dlt);
        h.Load(MIRELK_RES_DIR);
        return h;
    }();
    return history;
}

// The yardstick of the 大乐透 check: a copy of its input text.
void BM_DltMemcpy(benchmark::State& state) { CopyEachIteration(state, TypedDltInput()); }
BENCHMARK(BM_DltMemcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Against the newest 大乐透 draw, with 追加.
void BM_DltCheckRun(benchmark::State& state) {
    const DrawHistory& history = RealDltHistory();
    const std::string& input = TypedDltInput();
    for (auto _ : state) {
        DltCheckOutcome outcome = RunDltPrizeCheck(history, history.Count() - 1, input, true);
        benchmark::DoNotOptimize(outcome.run.total);
        if (outcome.run.RowCount() != kLines) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DltCheckRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 大乐透 scoring run: tables from the 大乐透 history, twenty-four sub-scores a line.
void BM_DltScoringRun(benchmark::State& state) {
    const DrawHistory& history = RealDltHistory();
    const std::string& input = TypedDltInput();
    for (auto _ : state) {
        DltScoringRun run = RunDltScoring(history, input);
        benchmark::DoNotOptimize(run.rows.data());
        if (run.RowCount() != kLines) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DltScoringRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on "总得分值" right after scoring: the rows start in input order.
void BM_SortByTotal(benchmark::State& state) {
    static ScoringRun run = RunScoring(RealHistory(), TypedInput());
    SortState sort;
    sort.Click(kScoringTotalColumn);
    for (auto _ : state) {
        state.PauseTiming();
        std::iota(run.order.begin(), run.order.end(), 0);
        state.ResumeTiming();
        SortScoringRows(run, sort);
        benchmark::DoNotOptimize(run.order.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SortByTotal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
