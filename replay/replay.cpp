/*
 * Plays a set of tickets against the newest draws of a history and prices the hits. Input lines or
 * parsed tickets become bit masks, MakeReplayInput cuts the window out of the history, and one of
 * two counting paths fills the hits of each draw by prize level. Replay counts hit groups through
 * CountHitGroups and turns to the pair-by-pair path when some draw's rules do not fit the groups.
 * Both paths end in Finish, which needs the hits complete and the tables in the order of perDraw,
 * since it derives money, expectation and best draw from them.
 */
#include "replay/replay.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "core/text.h"
#include "replay/sliced_count.h"
#include "scoring/input_lines.h"

namespace mirelk {

namespace {

// Bits 1..33: the shift gives bit 34, subtracting one fills bits 0..33, and the last step clears
// bit 0, which is no red number.
constexpr std::uint64_t kRedBitsMask = ((std::uint64_t{1} << (kRedMax + 1)) - 1) & ~std::uint64_t{1};

// The rules of each draw, looked up once per draw by its issue.
std::vector<SsqPrizeTable> DrawTables(const ReplayInput& input) {
    // Table d belongs to input.draws[d] and later to result.perDraw[d]; the callers index all
    // three alike, so no draw may be left out here.
    std::vector<SsqPrizeTable> tables;
    tables.reserve(input.draws.size());
    for (const ReplayDraw& draw : input.draws)
        tables.push_back(SsqPrizeTableAt(draw.issue, input.withPaidPrizes ? input.paid.Find(draw.issue) : nullptr));
    return tables;
}

// A draw as both paths take it: at most six reds of 1..33 (the lowest ones, should
// a hand-built input hold more) and a blue that is 0 unless it is 1..16.
struct DrawKey {
    std::uint64_t reds = 0;
    int blue = 0;
};

DrawKey KeyOf(const ReplayDraw& draw) {
    std::uint64_t reds = draw.reds & kRedBitsMask;
    std::uint64_t kept = 0;
    // Each round moves the lowest set bit into `kept`: 0b10100 gives 0b100 and leaves 0b10000.
    // Stopping at six bounds the match count, which indexes the level table in the pair-by-pair
    // path.
    for (int i = 0; i < kRedsPerTicket && reds != 0; ++i) {
        kept |= reds & (~reds + 1);
        reds &= reds - 1;
    }
    return {kept, draw.blue >= 1 && draw.blue <= kBlueMax ? draw.blue : 0};
}

std::int64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t c = 1;
    // After step i, c is the binomial of n - k + i over i, so the division leaves no remainder.
    // Choose(6, 2) runs 1 · 5 / 1 = 5, then 5 · 6 / 2 = 15.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// Totals, cost, expectation, best draw and the rules used from the per-draw
// hits, each draw priced with its own rules.
void Finish(ReplayResult& result, const std::vector<SsqPrizeTable>& tables) {
    for (std::size_t d = 0; d < result.perDraw.size(); ++d) {
        ReplayDrawFigures& draw = result.perDraw[d];
        const SsqPrizeTable& table = tables[d];
        draw.rules = table.version;
        if (std::find(result.rules.begin(), result.rules.end(), table.version) == result.rules.end())
            result.rules.push_back(table.version);
        draw.winnings = 0;
        // Levels start at 1 because index 0 stands for no prize and must not enter the totals.
        for (int level = 1; level <= kPrizeLevelCount; ++level) {
            const auto l = static_cast<size_t>(level);
            const std::int64_t won = draw.hits[l] * table.AmountOf(level);
            draw.winnings += won;
            result.hits[l] += draw.hits[l];
            result.prizeTotal[l] += won;
            // Set even when no ticket hit the level in this draw: the flag speaks of the price,
            // not of the hits.
            if (table.estimate[l]) result.estimated[l] = true;
        }
        draw.pricedFromPaid =
            PricedFromPaid(table, [&draw](int level) { return draw.hits[static_cast<size_t>(level)]; });
        if (result.withPaidPrizes) result.pricing.Count(draw.pricedFromPaid);
    }
    // The versions lie oldest first in one array of the rule book.
    std::sort(result.rules.begin(), result.rules.end());
    // This is the full tickets × draws even after a cancelled count, so cost and expectation then
    // cover more pairs than the hits do.
    const std::int64_t pairs = result.Pairs();
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        result.winnings += result.prizeTotal[l];
        // The share of outcomes that give the level, times the pairs played. A level reached in 1
        // outcome of 17,721,088 is expected about 0.0056 times in 100,000 pairs. Both factors
        // become double before they are multiplied, so the product cannot overflow an integer.
        result.expected[l] = static_cast<double>(PrizeClassWays(level)) * static_cast<double>(pairs) /
                             static_cast<double>(kDrawOutcomes);
    }
    result.cost = pairs * kTicketPrice;
    // Winnings of 61,245 on a cost of 200,000 give 30.6225. Without tickets or draws the cost is
    // 0, and the test avoids dividing by it.
    result.returnPercent =
        result.cost > 0 ? static_cast<double>(result.winnings) * 100.0 / static_cast<double>(result.cost) : 0.0;
    result.bestDraw = -1;
    std::int64_t best = 0;
    // Draws run oldest first, so >= lets a later equal win take over: winnings of 50, 80, 80 pick
    // index 2. Asking for won > 0 keeps -1 when nothing was won.
    for (int d = 0; d < static_cast<int>(result.perDraw.size()); ++d)
        if (const std::int64_t won = result.perDraw[static_cast<size_t>(d)].winnings; won > 0 && won >= best) {
            best = won;
            result.bestDraw = d;
        }
}

// Sizes perDraw before any counting, because both paths write hits by draw index. The hits start
// at zero and the sums are left to Finish.
ReplayResult StartResult(const ReplayInput& input) {
    ReplayResult result;
    result.tickets = static_cast<std::int64_t>(input.tickets.size());
    result.window = input.window;
    result.skippedDraws = input.skippedDraws;
    result.withPaidPrizes = input.withPaidPrizes;
    result.perDraw.resize(input.draws.size());
    for (size_t d = 0; d < input.draws.size(); ++d) result.perDraw[d].issue = input.draws[d].issue;
    return result;
}

}  // namespace

std::optional<ReplayTicket> ToReplayTicket(const Ticket& ticket) {
    std::uint64_t reds = 0;
    for (auto red : ticket.reds) {
        // The range test must come first: it keeps the shift amount below 64 and refuses 0. The
        // shifted bit then tells whether the number was already taken, so a repeated red is
        // refused too.
        if (red < 1 || red > kRedMax || (reds >> red & 1u)) return std::nullopt;
        reds |= std::uint64_t{1} << red;
    }
    if (ticket.blue < 1 || ticket.blue > kBlueMax) return std::nullopt;
    return ReplayTicket{reds, ticket.blue};
}

ReplayTickets ReplayTicketsOf(std::span<const Ticket> tickets) {
    ReplayTickets out;
    out.tickets.reserve(tickets.size());
    // Equal tickets are not merged: one that occurs twice is played, paid for and counted twice.
    for (const Ticket& ticket : tickets) {
        if (const auto t = ToReplayTicket(ticket)) {
            out.tickets.push_back(*t);
        } else {
            ++out.rejected;
        }
    }
    return out;
}

ReplayTickets ReplayTicketsOfText(std::string_view text) {
    ReplayTickets out;
    ForEachInputLine(text, [&](std::string_view line) {
        const auto ticket = ParseTicketLine(line);
        // A line that does not parse and a parsed ticket with numbers out of rule end alike, as
        // one rejected line.
        const auto t = ticket ? ToReplayTicket(*ticket) : std::nullopt;
        if (t) {
            out.tickets.push_back(*t);
        } else {
            ++out.rejected;
        }
    });
    return out;
}

ReplayInput MakeReplayInput(std::vector<ReplayTicket> tickets, const DrawHistory& history, int window,
                            const PaidPrizes* paid) {
    ReplayInput input;
    input.tickets = std::move(tickets);
    // Clamping keeps the start index below from going negative. With 3000 entries a window of 100
    // reads 2900..2999, and one of 5000 reads them all and is stored as 3000.
    input.window = std::clamp(window, 0, history.Count());
    for (int d = history.Count() - input.window; d < history.Count(); ++d) {
        const auto draw = history.DrawAt(d);
        const auto key = draw ? ToReplayTicket(*draw) : std::nullopt;
        // A skipped entry is not made up for by an older one, so draws.size() + skippedDraws
        // equals window.
        if (!key) {
            ++input.skippedDraws;
            continue;
        }
        input.draws.push_back({history.IssueText(d), key->reds, key->blue});
    }
    // Must follow the loop, as only records of draws already in the input are taken over.
    if (paid != nullptr) AttachPaidPrizes(input, *paid);
    return input;
}

void AttachPaidPrizes(ReplayInput& input, const PaidPrizes& paid) {
    input.withPaidPrizes = true;
    // Starting from an empty set drops what an earlier call attached, so the records come from one
    // prize file only.
    input.paid = PaidPrizes();
    for (const ReplayDraw& draw : input.draws)
        if (const PaidDraw* record = paid.Find(draw.issue)) input.paid.Put(*record);
}

std::int64_t PrizeClassWays(int level) {
    if (level < 1 || level > kPrizeLevelCount) return 0;
    std::int64_t ways = 0;
    for (int matched = 0; matched <= kRedsPerTicket; ++matched) {
        // Ways to draw `matched` of the ticket's six reds and the remaining ones from the other
        // 27: for 3 matched, 20 · 2925 = 58,500.
        const std::int64_t redSets =
            Choose(kRedsPerTicket, matched) * Choose(kRedMax - kRedsPerTicket, kRedsPerTicket - matched);
        if (PrizeRule(matched, true).level == level) ways += redSets;
        // One blue equals the ticket's and the other 15 miss, hence the factor here and none
        // above.
        if (PrizeRule(matched, false).level == level) ways += redSets * (kBlueMax - 1);
    }
    return ways;
}

ReplayResult ReplayOnePairAtATime(const ReplayInput& input) {
    ReplayResult result = StartResult(input);
    const std::vector<SsqPrizeTable> tables = DrawTables(input);
    for (size_t d = 0; d < input.draws.size(); ++d) {
        const DrawKey key = KeyOf(input.draws[d]);
        const auto& levels = tables[d].level;
        ClassCounts& hits = result.perDraw[d].hits;
        for (const ReplayTicket& ticket : input.tickets) {
            const int matched = std::popcount(ticket.reds & key.reds);
            // A key blue of 0 means the draw has no valid blue; without the first test a ticket
            // whose blue is 0 would match it.
            const bool blueEqual = key.blue != 0 && ticket.blue == key.blue;
            // Pairs without a prize are counted as well, at kNoPrize, which spares the loop a
            // branch. That entry is cleared once the draw is done.
            ++hits[static_cast<size_t>(levels[static_cast<size_t>(matched)][blueEqual ? 1 : 0])];
        }
        hits[kNoPrize] = 0;
    }
    Finish(result, tables);
    return result;
}

ReplayResult Replay(const ReplayInput& input, const ReplayProgress* progress) {
    const std::size_t drawCount = input.draws.size();
    const std::vector<SsqPrizeTable> tables = DrawTables(input);
    // For each draw, the prize level each hit group gives under that draw's rules. The count
    // itself knows only groups, so one run can span several rule versions.
    std::vector<HitGroupLevels<SsqShape>> groupLevels(drawCount);
    for (std::size_t d = 0; d < drawCount; ++d) {
        const auto levels =
            GroupLevelsOf<SsqShape>([&](int matched, int blue) { return tables[d].LevelOf(matched, blue != 0); });
        // Rules the hit groups do not fit (none of today's: a test keeps them
        // fitting) are counted a pair at a time, slower but right.
        if (!levels) return ReplayOnePairAtATime(input);
        groupLevels[d] = *levels;
    }
    ReplayResult result = StartResult(input);
    std::vector<SlicedDraw<SsqShape>> draws(drawCount);
    for (std::size_t d = 0; d < drawCount; ++d) {
        const DrawKey key = KeyOf(input.draws[d]);
        // A draw without a valid blue gets an empty mask, so no ticket's blue can match it.
        draws[d] = SlicedDrawOf<SsqShape>(key.reds, key.blue != 0 ? std::uint64_t{1} << key.blue : 0);
    }
    std::vector<HitGroupCounts<SsqShape>> counts;
    // CountHitGroups returns false when it was stopped, hence the negation.
    result.cancelled =
        !CountHitGroups<SsqShape>(std::span<const ReplayTicket>(input.tickets),
                                  std::span<const SlicedDraw<SsqShape>>(draws), input.threads, progress, counts);
    // Several groups may lead to the same level, so their counts are added, not assigned. Group 0
    // is no hit group and is passed over.
    for (std::size_t d = 0; d < drawCount; ++d)
        for (int group = 1; group <= HitGroups<SsqShape>::kCount; ++group)
            result.perDraw[d].hits[static_cast<size_t>(groupLevels[d][static_cast<size_t>(group)])] +=
                counts[d][static_cast<size_t>(group)];
    // A group that wins nothing under a draw's rules lands at kNoPrize, which the result keeps at
    // zero.
    for (ReplayDrawFigures& draw : result.perDraw) draw.hits[kNoPrize] = 0;
    Finish(result, tables);
    return result;
}

}  // namespace mirelk
