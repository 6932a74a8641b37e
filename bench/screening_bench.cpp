// Screening jobs at their largest, each with a memcpy of the same number of
// output bytes as the yardstick. Run with
//   bench_screening --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and compare the medians. The full-compound filter (today's twenty conditions;
// every condition with sets and groups; tolerance 1; with its funnel) against
// the memcpy of the expansion:
//   bench_screening --benchmark_filter='Memcpy/19835200|FilterFullCompound'
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// Both games side by side, each against the memcpy of its own expansion
// (双色球 19,835,200 bytes, 大乐透 19,636,848):
//   bench_screening --benchmark_filter='Memcpy/19835200|Memcpy/19636848|ExpandCompound|FilterFullCompound|Backtest'
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// BM_FillEveryList is the peak-memory run:
//   /usr/bin/time -v bench_screening --benchmark_filter=FillEveryList

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "core/condition_backtest.h"
#include "screening/dlt_compound.h"
#include "screening/dlt_filter.h"
#include "screening/screening_engine.h"

namespace mirelk {
namespace {

constexpr size_t kExpansionBytes = 2'833'600 * sizeof(Ticket);
constexpr size_t kReductionBytes = 180'832 * sizeof(Ticket);
constexpr size_t kWaterBytes = 2'893'312 * sizeof(Ticket);
constexpr size_t kExportBytes = 2'833'600 * 22;  // "01 02 03 04 05 06|01\r\n"
// 大乐透: 24 front and all 12 back numbers, C(24, 5) x C(12, 2) tickets, about
// as many as the largest 双色球 expansion.
constexpr int kDltTickets = 42'504 * 66;
constexpr size_t kDltExpansionBytes = size_t{kDltTickets} * sizeof(Ticket);

// 25 reds and 16 blues, Product mode: the largest compound that expands.
void SelectLargest(ScreeningEngine& engine) {
    for (int r = 1; r <= 25; ++r) engine.RedLeftClick(r);
    for (int b = 1; b <= 16; ++b) engine.BlueClick(b);
}

void Memcpy(benchmark::State& state) {
    const auto bytes = static_cast<size_t>(state.range(0));
    std::vector<char> from(bytes, 1), to(bytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(Memcpy)
    ->Arg(kExpansionBytes)
    ->Arg(kReductionBytes)
    ->Arg(kWaterBytes)
    ->Arg(kExportBytes)
    ->Arg(kDltExpansionBytes)
    ->Unit(benchmark::kMillisecond);

void ExpandCompound(benchmark::State& state) {
    ScreeningEngine engine(1);
    SelectLargest(engine);
    for (auto _ : state) {
        engine.ExpandCompound(false);
        benchmark::DoNotOptimize(engine.lists().expansion.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kExpansionBytes));
}
BENCHMARK(ExpandCompound)->Unit(benchmark::kMillisecond);

// "过滤全复式": expansion, then all twenty conditions with the default bounds,
// letting a ticket fail up to `tolerance` of them.
void RunFilterFullCompound(benchmark::State& state, int tolerance) {
    ScreeningEngine engine(1);
    SelectLargest(engine);
    const ConditionFilter filter = DefaultConditionFilter(tolerance);
    int kept = 0;
    for (auto _ : state) {
        engine.FilterCommand(FilterSource::Expansion, filter);
        kept = engine.filteredCount();
        benchmark::ClobberMemory();
    }
    state.counters["kept"] = kept;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kExpansionBytes));
}

void FilterFullCompound(benchmark::State& state) { RunFilterFullCompound(state, 0); }
BENCHMARK(FilterFullCompound)->Unit(benchmark::kMillisecond);

// With tolerance 1 (容错): a ticket may fail one condition. Allowed at most
// 1.5 x FilterFullCompound; read the two medians side by side:
//   bench_screening --benchmark_filter='FilterFullCompound(Tolerance1)?$'
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
void FilterFullCompoundTolerance1(benchmark::State& state) { RunFilterFullCompound(state, 1); }
BENCHMARK(FilterFullCompoundTolerance1)->Unit(benchmark::kMillisecond);

// Every condition on (today's twenty at their default bounds, the appended six
// with a previous draw), three of them as allowed-value sets and three number
// groups: allowed at most 8 x the memcpy of the expansion.
void FilterFullCompoundEverything(benchmark::State& state) {
    ScreeningEngine engine(1);
    SelectLargest(engine);
    ConditionFilter filter = DefaultConditionFilter();
    for (auto& entry : filter.entries) entry.enabled = true;
    filter[ConditionKind::RepeatCount] = {true, 0, 2};
    filter[ConditionKind::NeighbourCount] = {true, 0, 3};
    filter[ConditionKind::Path0Count] = {true, 0, 4};
    filter[ConditionKind::Path1Count] = {true, 0, 4};
    filter[ConditionKind::Path2Count] = {true, 0, 4};
    filter[ConditionKind::SumTail].useAllowed = true;
    filter[ConditionKind::SumTail].allowed = {0, 1, 2, 4, 5, 7, 8, 9};
    filter[ConditionKind::Sum].useAllowed = true;
    for (int v = 70; v <= 140; ++v)
        if (v % 10 != 3) filter[ConditionKind::Sum].allowed.push_back(v);
    filter[ConditionKind::ZoneRatio].useAllowed = true;
    filter[ConditionKind::ZoneRatio].allowed = {123, 132, 141, 213, 222, 231, 240, 312, 321, 330, 402, 411};
    filter.groups = {NumberGroup{PreviousRedsOf({1, 5, 9, 13, 17, 21}), 0, 3},
                     NumberGroup{PreviousRedsOf({2, 6, 10, 14, 18, 22}), 0, 3},
                     NumberGroup{PreviousRedsOf({3, 7, 11, 15, 19, 23}), 1, 4}};
    filter.previous = PreviousRedsOf({3, 8, 14, 19, 27, 33});
    int kept = 0;
    for (auto _ : state) {
        engine.FilterCommand(FilterSource::Expansion, filter);
        kept = engine.filteredCount();
        benchmark::ClobberMemory();
    }
    state.counters["kept"] = kept;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kExpansionBytes));
}
BENCHMARK(FilterFullCompoundEverything)->Unit(benchmark::kMillisecond);

// The same run recording its removal funnel; allowed at most 1.5 x the plain run.
void FilterFullCompoundFunnel(benchmark::State& state) {
    ScreeningEngine engine(1);
    SelectLargest(engine);
    engine.SetKeepFunnel(true);
    const ConditionFilter filter = DefaultConditionFilter();
    int kept = 0;
    for (auto _ : state) {
        engine.FilterCommand(FilterSource::Expansion, filter);
        kept = engine.funnel()->keptCount;
        benchmark::ClobberMemory();
    }
    state.counters["kept"] = kept;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kExpansionBytes));
}
BENCHMARK(FilterFullCompoundFunnel)->Unit(benchmark::kMillisecond);

// 大乐透 beside them, against the memcpy of their own expansion:
//   bench_screening --benchmark_filter='Memcpy/19636848|Dlt'
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
DltCompound LargestDltBenchCompound() {
    DltFrontStates front{};
    DltBackStates back{};
    for (int n = 1; n <= 24; ++n) front[static_cast<size_t>(n - 1)] = BallState::Selected;
    back.fill(BallState::Selected);
    return MakeDltCompound(front, back);
}

void DltExpandCompound(benchmark::State& state) {
    const DltCompound compound = LargestDltBenchCompound();
    TicketStore list(kDltTickets);
    std::vector<std::uint64_t> fronts, backs;
    for (auto _ : state) {
        ExpandDltCompound(compound, list, fronts, backs);
        benchmark::DoNotOptimize(list.data());
        benchmark::ClobberMemory();
    }
    state.counters["tickets"] = list.length();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDltExpansionBytes));
}
BENCHMARK(DltExpandCompound)->Unit(benchmark::kMillisecond);

// Every front and back condition on at its default bound, with a previous draw,
// three of them as allowed-value sets, and three number groups over the front
// numbers, as the 双色球 case above; with and without the funnel.
void RunDltFilterEverything(benchmark::State& state, bool keepFunnel) {
    TicketStore expansion(kDltTickets), filtered(kDltTickets);
    std::vector<std::uint64_t> fronts, backs;
    ExpandDltCompound(LargestDltBenchCompound(), expansion, fronts, backs);
    DltConditionFilter filter = DefaultDltFilter();
    for (auto& entry : filter.entries) entry.enabled = true;
    filter[ConditionKind::SumTail].useAllowed = true;
    filter[ConditionKind::SumTail].allowed = {0, 1, 2, 4, 5, 7, 8, 9};
    filter[ConditionKind::ZoneRatio].useAllowed = true;
    filter[ConditionKind::ZoneRatio].allowed = {113, 122, 131, 212, 221, 230, 311, 320};
    filter[BackConditionKind::BackSum].useAllowed = true;
    filter[BackConditionKind::BackSum].allowed = {5, 7, 9, 11, 13, 15, 17, 19};
    const auto set = [](std::initializer_list<int> numbers) {
        PreviousReds bits = 0;
        for (int n : numbers) bits |= PreviousReds{1} << n;
        return bits;
    };
    filter.groups = {NumberGroup{set({1, 5, 9, 13, 17, 21}), 0, 3}, NumberGroup{set({2, 6, 10, 14, 18, 22}), 0, 3},
                     NumberGroup{set({3, 7, 11, 15, 19, 23}), 1, 4}};
    filter.previous = set({3, 8, 14, 27, 33});
    DltTicketFilter judge(filter);
    DltFilterFunnel funnel;
    int kept = 0;
    for (auto _ : state) {
        kept = judge.FilterExpansion(expansion, 66, filtered, keepFunnel ? &funnel : nullptr);
        benchmark::ClobberMemory();
    }
    state.counters["kept"] = kept;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDltExpansionBytes));
}
void DltFilterFullCompoundEverything(benchmark::State& state) { RunDltFilterEverything(state, false); }
BENCHMARK(DltFilterFullCompoundEverything)->Unit(benchmark::kMillisecond);
void DltFilterFullCompoundFunnel(benchmark::State& state) { RunDltFilterEverything(state, true); }
BENCHMARK(DltFilterFullCompoundFunnel)->Unit(benchmark::kMillisecond);

// The backtest of the default bounds over every draw of the bundled history, as
// the screening page recomputes it when a bound, a check box or the window changes.
void BacktestWholeHistory(benchmark::State& state) {
    DrawHistory history;
    if (!history.LoadFile(std::filesystem::path(MIRELK_RES_DIR) / "his.xml").ok) {
        state.SkipWithError("bundled history not found");
        return;
    }
    const ConditionFilter filter = DefaultConditionFilter();
    int passed = 0;
    for (auto _ : state) {
        passed = ScreeningEngine::Backtest(history, history.Count(), filter).passedAll;
        benchmark::DoNotOptimize(passed);
    }
    state.counters["draws"] = history.Count();
    state.counters["passed"] = passed;
}
BENCHMARK(BacktestWholeHistory)->Unit(benchmark::kMicrosecond);

// The same for 大乐透: its default bounds, front and back, over its bundled history.
void DltBacktestWholeHistory(benchmark::State& state) {
    DrawHistory history(Dlt);
    if (!history.LoadFile(std::filesystem::path(MIRELK_RES_DIR) / "dlt.xml").ok) {
        state.SkipWithError("bundled history not found");
        return;
    }
    const DltConditionFilter filter = DefaultDltFilter();
    int passed = 0;
    for (auto _ : state) {
        passed = RunConditionBacktest(filter, history, history.Count()).passedAll;
        benchmark::DoNotOptimize(passed);
    }
    state.counters["draws"] = history.Count();
    state.counters["passed"] = passed;
}
BENCHMARK(DltBacktestWholeHistory)->Unit(benchmark::kMicrosecond);

// 中5保5 over 25 reds and 16 blues: 180,832 tickets.
void ReduceByWheel(benchmark::State& state) {
    ScreeningEngine engine(1);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    SelectLargest(engine);
    for (auto _ : state) {
        engine.ReduceByWheel();
        benchmark::ClobberMemory();
    }
    state.counters["tickets"] = engine.reducedCount();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kReductionBytes));
}
BENCHMARK(ReduceByWheel)->Unit(benchmark::kMillisecond);

// Two water numbers on that reduction: 2,893,312 tickets.
void InjectWater(benchmark::State& state) {
    ScreeningEngine engine(1);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    SelectLargest(engine);
    engine.WaterChoiceClosed(WaterBox::First, 30);
    engine.WaterChoiceClosed(WaterBox::Second, 31);
    for (auto _ : state) {
        engine.InjectWater(false);
        benchmark::ClobberMemory();
    }
    state.counters["tickets"] = engine.lists().water.length();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kWaterBytes));
}
BENCHMARK(InjectWater)->Unit(benchmark::kMillisecond);

// "结果导出文件" of the 2,833,600 expanded tickets.
void ExportTickets(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "mirelk-bench-screening";
    fs::create_directories(dir);
    ScreeningEngine engine(1);
    SelectLargest(engine);
    engine.ExpandButton();
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        const auto out = engine.ExportTickets(dir, LocalTimeNow());
        state.PauseTiming();
        bytes = fs::file_size(out.writtenFile);
        fs::remove(out.writtenFile);
        state.ResumeTiming();
    }
    fs::remove_all(dir);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(ExportTickets)->Unit(benchmark::kMillisecond);

// Every list at its largest at once: expansion 2,833,600; reduction 180,832;
// water and filtered 2,893,312.
void FillEveryList(benchmark::State& state) {
    for (auto _ : state) {
        ScreeningEngine engine(1);
        engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
        SelectLargest(engine);
        engine.ExpandButton();
        engine.WaterChoiceClosed(WaterBox::First, 30);
        engine.WaterChoiceClosed(WaterBox::Second, 31);
        engine.FilterCommand(FilterSource::Water, ConditionFilter{});
        state.counters["expansion"] = engine.lists().expansion.length();
        state.counters["reduction"] = engine.lists().reduction.length();
        state.counters["water"] = engine.lists().water.length();
        state.counters["filtered"] = engine.lists().filtered.length();
    }
}
BENCHMARK(FillEveryList)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelk
