/*
 * Replays a set of 大乐透 tickets over the latest draws of a history and sums hits, winnings, cost
 * and expected hits. Ticket lines and draws are turned into bit masks first, and paid prizes may
 * be attached to the input. ReplayDlt counts hits by group and falls back to
 * ReplayDltOnePairAtATime when a draw's rules do not fit the groups. Both fill one row of level
 * counts per draw, in the order of input.draws, and hand it to Finish, which prices each row with
 * the table at the same index.
 */
#include "replay/dlt_replay.h"

#include <algorithm>
#include <bit>

#include "core/decimal_text.h"
#include "core/history_line.h"
#include "core/processors.h"
#include "core/text_lines.h"
#include "prize/rule_texts.h"
#include "replay/sliced_count.h"
#include "scoring/input_lines.h"

namespace mirelk {

namespace {

// The five front numbers come first in reds; the two back numbers are the next red and blue. Back
// numbers 3 and 12 give 8 + 4096 = 4104. Each number must lie in 0..63 for the shift to be
// defined.
DltReplayTicket TicketBits(const Ticket& ticket) {
    DltReplayTicket bits;
    for (int i = 0; i < DltShape::kFrontPicks; ++i)
        bits.front |= std::uint64_t{1} << ticket.reds[static_cast<size_t>(i)];
    bits.back = std::uint64_t{1} << ticket.reds[DltShape::kFrontPicks] | std::uint64_t{1} << ticket.blue;
    return bits;
}

// Multiplying before dividing keeps each step exact, since c is C(n - k + i, i) after step i.
// Choose(5, 2) goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
std::int64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// Of the equally likely draws seen from one ticket, how many give each level of `table`.
DltLevelCounts LevelWays(const DltPrizeTable& table) {
    DltLevelCounts ways{};
    constexpr int F = DltShape::kFrontPicks, B = DltShape::kBackPicks;
    // Each hit pair's ways are the picks that hit times the picks that miss, in front and in back.
    // 5+2 has 1 way; 5+1 has 1 * 1 * 2 * 10 = 20. Losing pairs gather in slot 0.
    for (int f = 0; f <= F; ++f)
        for (int b = 0; b <= B; ++b)
            ways[static_cast<size_t>(table.LevelOf(f, b))] += Choose(F, f) * Choose(DltShape::kFrontPool - F, F - f) *
                                                              Choose(B, b) * Choose(DltShape::kBackPool - B, B - b);
    return ways;
}

// Must stay equal to the sum of LevelWays over all slots, 21425712, or the expected hits are
// scaled wrongly.
constexpr std::int64_t kDltDrawOutcomes = 324632 * 66;  // C(35,5) × C(12,2)

}  // namespace

DltReplayTickets DltReplayTicketsOfText(std::string_view text) {
    DltReplayTickets out;
    ForEachInputLine(text, [&](std::string_view line) {
        const TicketRead read = ReadDltTicketLine(line);
        if (read.accepted()) {
            out.tickets.push_back(TicketBits(read.ticket));
        } else {
            ++out.rejected;
        }
    });
    return out;
}

DltReplayInput MakeDltReplayInput(std::vector<DltReplayTicket> tickets, const DrawHistory& history, int window,
                                  bool additional, const PaidPrizes* paid) {
    DltReplayInput input;
    input.tickets = std::move(tickets);
    input.additional = additional;
    // A window longer than the history takes all of it, and a negative one takes nothing. With 100
    // draws and a window of 30 the loop starts at index 70. Unreadable draws still use up window
    // places, so draws plus skippedDraws equals window.
    input.window = std::clamp(window, 0, history.Count());
    for (int d = history.Count() - input.window; d < history.Count(); ++d) {
        const auto draw = ParseDrawLine(history.NumbersText(d), Dlt);
        if (!draw) {
            ++input.skippedDraws;
            continue;
        }
        const DltReplayTicket bits = TicketBits(*draw);
        input.draws.push_back({history.IssueText(d), bits.front, bits.back});
    }
    if (paid != nullptr) AttachPaidPrizes(input, *paid);
    return input;
}

// Copies only the records of the replayed draws, replacing those of an earlier call. The flag is
// set even when no record is found. The paid argument must not be input.paid itself, which is
// cleared before the lookups.
void AttachPaidPrizes(DltReplayInput& input, const PaidPrizes& paid) {
    input.withPaidPrizes = true;
    input.paid = PaidPrizes();
    for (const DltReplayDraw& draw : input.draws)
        if (const PaidDraw* record = paid.Find(draw.issue)) input.paid.Put(*record);
}

namespace {

std::vector<DltPrizeTable> DrawTables(const DltReplayInput& input) {
    std::vector<DltPrizeTable> tables;
    tables.reserve(input.draws.size());
    for (const DltReplayDraw& draw : input.draws)
        tables.push_back(DltPrizeTableAt(draw.issue, input.additional,
                                         input.withPaidPrizes ? input.paid.Find(draw.issue) : nullptr));
    return tables;
}

// The figures from the hits of each level in each draw, each draw priced with its own rules.
DltReplayResult Finish(const DltReplayInput& input, const std::vector<DltPrizeTable>& tables,
                       const std::vector<DltLevelCounts>& perDraw, bool cancelled) {
    DltReplayResult result;
    result.cancelled = cancelled;
    result.tickets = static_cast<std::int64_t>(input.tickets.size());
    result.draws = static_cast<std::int64_t>(input.draws.size());
    result.window = input.window;
    result.skippedDraws = input.skippedDraws;
    result.additional = input.additional;
    result.withPaidPrizes = input.withPaidPrizes;
    for (std::size_t d = 0; d < tables.size(); ++d) {
        const DltPrizeTable& table = tables[d];
        // Versions are told apart by address, so draws under the same rules add one entry.
        if (std::find(result.rules.begin(), result.rules.end(), table.version) == result.rules.end())
            result.rules.push_back(table.version);
        result.levelCount = std::max(result.levelCount, table.levelCount);
        const DltLevelCounts ways = LevelWays(table);
        // The second bound keeps the index inside the result arrays. Levels are summed by number
        // across versions, so level 3 adds up third prizes whatever hits won them under each
        // version.
        for (int level = 1; level <= table.levelCount && level <= kDltLevelMax; ++level) {
            const auto l = static_cast<size_t>(level);
            result.hits[l] += perDraw[d][l];
            result.prizeTotal[l] += perDraw[d][l] * table.AmountOf(level);
            // Expected hits add up draw by draw because the ways depend on the version. For 1000
            // tickets, the single way of 5+2 adds 1000 / 21425712, about 0.00005, per draw.
            result.expected[l] += static_cast<double>(ways[l]) * static_cast<double>(result.tickets) /
                                  static_cast<double>(kDltDrawOutcomes);
            if (result.names[l].empty()) result.names[l] = table.name[l];
            if (table.estimate[l]) result.estimated[l] = true;
        }
        if (result.withPaidPrizes)
            result.pricing.Count(
                PricedFromPaid(table, [&](int level) { return perDraw[d][static_cast<size_t>(level)]; }));
        // A version that sells no 追加 charges the base price even when it was asked for. At 2 yuan
        // plus 1 for 追加, 1000 tickets cost 3000 a draw.
        const bool additional = input.additional && table.version->additionalPrice;
        const std::int64_t price = additional ? *table.version->additionalPrice : table.version->price;
        result.cost += price * result.tickets;
    }
    // Sorting by address gives oldest first as long as the pointers lead into the one version
    // array, which is in that order; RuleVersionsText relies on it.
    std::sort(result.rules.begin(), result.rules.end());
    for (int level = 1; level <= kDltLevelMax; ++level)
        result.winnings += result.prizeTotal[static_cast<size_t>(level)];
    // Without tickets or draws the cost is 0, and the guard avoids dividing by it.
    result.returnPercent =
        result.cost > 0 ? static_cast<double>(result.winnings) * 100.0 / static_cast<double>(result.cost) : 0.0;
    return result;
}

}  // namespace

DltReplayResult ReplayDltOnePairAtATime(const DltReplayInput& input, const ReplayProgress* progress) {
    const std::size_t drawCount = input.draws.size();
    const std::vector<DltPrizeTable> tables = DrawTables(input);

    // Per draw, the hits of each level: the draws are split among the threads.
    std::vector<DltLevelCounts> perDraw(drawCount, DltLevelCounts{});
    // At least one job even without draws, since jobs is also the stride of the loop below.
    const int jobs = std::clamp(WorkerCount(input.threads), 1, std::max<int>(1, static_cast<int>(drawCount)));
    std::atomic<bool> stopped{false};
    RunJobs(jobs, [&](int job) {
        // With 4 jobs, job 1 takes draws 1, 5, 9 and so on. No two jobs write the same row of
        // perDraw, so the counts need no lock.
        for (std::size_t d = static_cast<size_t>(job); d < drawCount; d += static_cast<size_t>(jobs)) {
            // Cancelling is checked between draws, so a row is either complete or all zero.
            if (progress && progress->cancel && progress->cancel->load(std::memory_order_relaxed)) {
                stopped.store(true, std::memory_order_relaxed);
                return;
            }
            const DltReplayDraw& draw = input.draws[d];
            const auto& level = tables[d].level;
            DltLevelCounts& hits = perDraw[d];
            for (const DltReplayTicket& ticket : input.tickets) {
                const int front = std::popcount(ticket.front & draw.front);
                const int back = std::popcount(ticket.back & draw.back);
                // Losing pairs land in slot 0, which Finish does not read.
                ++hits[static_cast<size_t>(level[static_cast<size_t>(front)][static_cast<size_t>(back)])];
            }
            if (progress && progress->pairsDone)
                progress->pairsDone->fetch_add(static_cast<std::int64_t>(input.tickets.size()),
                                               std::memory_order_relaxed);
        }
    });
    return Finish(input, tables, perDraw, stopped.load());
}

DltReplayResult ReplayDlt(const DltReplayInput& input, const ReplayProgress* progress) {
    const std::size_t drawCount = input.draws.size();
    const std::vector<DltPrizeTable> tables = DrawTables(input);
    std::vector<HitGroupLevels<DltShape>> groupLevels(drawCount);
    std::vector<SlicedDraw<DltShape>> draws(drawCount);
    for (std::size_t d = 0; d < drawCount; ++d) {
        const auto levels =
            GroupLevelsOf<DltShape>([&](int front, int back) { return tables[d].LevelOf(front, back); });
        // Rules the hit groups do not fit (none of today's: a test keeps them
        // fitting) are counted a pair at a time, slower but right.
        if (!levels) return ReplayDltOnePairAtATime(input, progress);
        groupLevels[d] = *levels;
        draws[d] = SlicedDrawOf<DltShape>(input.draws[d].front, input.draws[d].back);
    }
    std::vector<HitGroupCounts<DltShape>> counts;
    // False means the count was stopped early, and it becomes the result's cancelled flag.
    const bool whole =
        CountHitGroups<DltShape>(std::span<const DltReplayTicket>(input.tickets),
                                 std::span<const SlicedDraw<DltShape>>(draws), input.threads, progress, counts);
    std::vector<DltLevelCounts> perDraw(drawCount, DltLevelCounts{});
    for (std::size_t d = 0; d < drawCount; ++d) {
        // Several groups can pay the same level, hence the addition rather than an assignment.
        for (int group = 1; group <= HitGroups<DltShape>::kCount; ++group)
            perDraw[d][static_cast<size_t>(groupLevels[d][static_cast<size_t>(group)])] +=
                counts[d][static_cast<size_t>(group)];
        // Groups that win nothing were added to slot 0, but the loop starts at group 1, so that
        // slot is no full count of losing pairs and is cleared.
        perDraw[d][0] = 0;
    }
    return Finish(input, tables, perDraw, !whole);
}

std::string DltReplaySummary(const DltReplayResult& result) {
    return "投注 " + std::to_string(result.tickets) + " 注，回测 " + std::to_string(result.draws) + " 期，花费 " +
           std::to_string(result.cost) + " 元，奖金 " + std::to_string(result.winnings) + " 元，回报率 " +
           FixedDecimals(result.returnPercent, 2) + "%";
}

std::string DltReplayRulesText(const DltReplayResult& result) { return RuleVersionsText(GameId::Dlt, result.rules); }

std::string DltReplayPricingText(const DltReplayResult& result) {
    return result.withPaidPrizes ? PaidPricingText(result.pricing) : std::string();
}

// A level is named if even one draw priced it at an estimate, whether or not a ticket hit it
// there.
std::string DltReplayEstimatesText(const DltReplayResult& result) {
    std::vector<std::string_view> names;
    for (int level = 1; level <= kDltLevelMax; ++level)
        if (result.estimated[static_cast<size_t>(level)]) names.push_back(result.names[static_cast<size_t>(level)]);
    return EstimatedLevelsText(names);
}

}  // namespace mirelk
