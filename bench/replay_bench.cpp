// A million random tickets replayed over every draw of each game's bundled
// history (双色球 3,530 draws, 大乐透 2,950 with 追加), by the one bit-sliced
// kernel of both games. items_per_second is ticket-draw
// pairs per second; the plain loop over the same data in the same run gives the
// ratio, and a memcpy of the tickets' bytes the yardstick that holds across
// machines and loads. Run with
//   bench_replay --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>

#include "replay/dlt_replay.h"
#include "replay/replay.h"

namespace mirelk {
namespace {

constexpr int kTickets = 1'000'000;

// Builds the input once and hands both benchmarks the same tickets and draws, so their times and
// winnings are comparable. A failed load is remembered too: every later call also returns null,
// and callers must check for it.
const ReplayInput* WholeHistoryInput() {
    static const auto input = []() -> std::optional<ReplayInput> {
        DrawHistory history;
        if (!history.LoadFile(std::filesystem::path(MIRELK_RES_DIR) / "his.xml").ok) return std::nullopt;
        // The fixed seed and plain modulo, instead of a library distribution, give the same
        // tickets on every run.
        std::mt19937_64 random(24);
        std::vector<ReplayTicket> tickets;
        tickets.reserve(kTickets);
        for (int i = 0; i < kTickets; ++i) {
            // Number n is kept as bit n, so bit 0 stays clear. A repeated number sets a bit that
            // is already set, leaving the popcount unchanged, and the loop draws again until the
            // ticket has enough distinct reds.
            std::uint64_t reds = 0;
            while (std::popcount(reds) < kRedsPerTicket) reds |= std::uint64_t{1} << (1 + random() % kRedMax);
            tickets.push_back({reds, static_cast<std::int8_t>(1 + random() % kBlueMax)});
        }
        return MakeReplayInput(std::move(tickets), history, history.Count());
    }();
    return input ? &*input : nullptr;
}

// The yardstick: a copy of the replayed tickets' bytes into a buffer allocated once.
template <class Input>
void CopyTickets(benchmark::State& state, const Input* input) {
    if (!input) {
        state.SkipWithError("bundled history not found");
        return;
    }
    using Ticket = typename decltype(input->tickets)::value_type;
    const std::size_t bytes = input->tickets.size() * sizeof(Ticket);
    std::vector<Ticket> copy(input->tickets.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), input->tickets.data(), bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// A replay of either game's whole input by `winningsOf` (a run's winnings).
// Arg: threads (0: one per processor).
template <class Input, class WinningsOf>
void ReplayAtThreads(benchmark::State& state, const Input* shared, WinningsOf winningsOf) {
    if (!shared) {
        state.SkipWithError("bundled history not found");
        return;
    }
    Input input = *shared;
    input.threads = static_cast<int>(state.range(0));
    std::int64_t won = 0;
    for (auto _ : state) {
        won = winningsOf(input);
        benchmark::DoNotOptimize(won);
    }
    const auto pairs = static_cast<std::int64_t>(input.tickets.size() * input.draws.size());
    state.SetItemsProcessed(state.iterations() * pairs);
    state.counters["draws"] = static_cast<double>(input.draws.size());
    state.counters["winnings"] = static_cast<double>(won);
}

void MemcpyOfTheTickets(benchmark::State& state) { CopyTickets(state, WholeHistoryInput()); }
BENCHMARK(MemcpyOfTheTickets)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReplayBitSliced(benchmark::State& state) {
    ReplayAtThreads(state, WholeHistoryInput(), [](const ReplayInput& input) { return Replay(input).winnings; });
}
BENCHMARK(ReplayBitSliced)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReplayPlainLoop(benchmark::State& state) {
    const ReplayInput* input = WholeHistoryInput();
    if (!input) {
        state.SkipWithError("bundled history not found");
        return;
    }
    std::int64_t won = 0;
    for (auto _ : state) {
        won = ReplayOnePairAtATime(*input).winnings;
        benchmark::DoNotOptimize(won);
    }
    const auto pairs = static_cast<std::int64_t>(input->tickets.size() * input->draws.size());
    state.SetItemsProcessed(state.iterations() * pairs);
    // Reported under the same counter name as in the other benchmark, so the two totals can be
    // compared.
    state.counters["winnings"] = static_cast<double>(won);
}
// Uses the same clock as the bit-sliced run, which keeps the ratio of the two rates meaningful.
BENCHMARK(ReplayPlainLoop)->UseRealTime()->Unit(benchmark::kMillisecond);

// 大乐透: a million random tickets over the 2,950 draws of its bundled history,
// with 追加, each draw at the rules of its issue.
const DltReplayInput* WholeDltHistoryInput() {
    static const auto input = []() -> std::optional<DltReplayInput> {
        DrawHistory history(Dlt);
        if (!history.LoadFile(std::filesystem::path(MIRELK_RES_DIR) / "dlt.xml").ok) return std::nullopt;
        std::mt19937_64 random(24);
        std::vector<DltReplayTicket> tickets;
        tickets.reserve(kTickets);
        for (int i = 0; i < kTickets; ++i) {
            DltReplayTicket ticket;
            while (std::popcount(ticket.front) < 5) ticket.front |= std::uint64_t{1} << (1 + random() % 35);
            while (std::popcount(ticket.back) < 2) ticket.back |= std::uint64_t{1} << (1 + random() % 12);
            tickets.push_back(ticket);
        }
        return MakeDltReplayInput(std::move(tickets), history, history.Count(), true);
    }();
    return input ? &*input : nullptr;
}

void MemcpyOfTheDltTickets(benchmark::State& state) { CopyTickets(state, WholeDltHistoryInput()); }
BENCHMARK(MemcpyOfTheDltTickets)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReplayDltBitSliced(benchmark::State& state) {
    ReplayAtThreads(state, WholeDltHistoryInput(),
                    [](const DltReplayInput& input) { return ReplayDlt(input).winnings; });
}
BENCHMARK(ReplayDltBitSliced)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReplayDltPlainLoop(benchmark::State& state) {
    ReplayAtThreads(state, WholeDltHistoryInput(),
                    [](const DltReplayInput& input) { return ReplayDltOnePairAtATime(input).winnings; });
}
BENCHMARK(ReplayDltPlainLoop)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelk
