// The 大乐透 replay over the bundled history: its totals against a plain loop
// that prices every ticket-draw pair with AwardAt, across the four versions.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/history_line.h"
#include "prize/prize_rules.h"
#include "replay/dlt_replay.h"

namespace mirelk {
namespace {

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. A history that did not load whole is therefore still handed back, and the caller's count
// check stops the test.
DrawHistory BundledHistory() {
    DrawHistory history(Dlt);
    const auto report = history.LoadFile(std::string(MIRELK_TEST_DATA_DIR) + "/dlt-his.xml");
    EXPECT_TRUE(report.Whole());
    return history;
}

// Random tickets as lines, and one bad line.
std::string RandomTickets(int count, unsigned seed) {
    // The standard fixes the output of mt19937, and plain remainders keep it so: a given seed
    // yields the same tickets on every platform.
    std::mt19937 random(seed);
    std::string text;
    for (int t = 0; t < count; ++t) {
        std::uint64_t used = 0;
        for (int i = 0; i < 5;) {
            const int f = static_cast<int>(random() % 35) + 1;
            // A number already used is drawn again without advancing i, so the line ends up with
            // five different numbers.
            if (used >> f & 1) continue;
            used |= std::uint64_t{1} << f;
            text += std::to_string(f);
            text += ' ';
            ++i;
        }
        const int b1 = static_cast<int>(random() % 12) + 1;
        int b2 = static_cast<int>(random() % 11) + 1;
        // Steps over the first back number, so the two differ without a retry. With b1 = 4, draws
        // of 1 to 3 stay and 4 to 11 become 5 to 12.
        if (b2 >= b1) ++b2;
        text += '|';
        text += std::to_string(b1);
        text += ' ';
        text += std::to_string(b2);
        text += '\n';
    }
    // The last line repeats back number 6 and must be turned away, which the caller sees as one
    // rejected line.
    return text + "01 02 03 04 05|06 06\n";
}

TEST(DltReplay, TotalsAgainstAPlainLoopOverEveryVersion) {
    const DrawHistory history = BundledHistory();
    ASSERT_EQ(history.Count(), 2950);
    const std::string text = RandomTickets(60, 7);
    for (const bool additional : {false, true}) {
        SCOPED_TRACE(additional);
        DltReplayTickets tickets = DltReplayTicketsOfText(text);
        ASSERT_EQ(tickets.tickets.size(), 60u);
        EXPECT_EQ(tickets.rejected, 1);
        // Asking for 5000 draws, more than the history has, must yield all 2950 of them.
        const DltReplayInput input = MakeDltReplayInput(tickets.tickets, history, 5000, additional);
        ASSERT_EQ(input.draws.size(), 2950u);
        const DltReplayResult result = ReplayDlt(input);

        // The plain loop: every pair priced by the rules of its issue.
        const PrizeRuleBook& book = PrizeRulesOf(GameId::Dlt);
        DltLevelCounts hits{}, prize{};
        std::int64_t cost = 0;
        std::vector<Ticket> parsed;
        // Stops after 60 tickets, before it reaches the bad line at the end of the text.
        for (std::size_t at = 0; parsed.size() < 60;) {
            const std::size_t end = text.find('\n', at);
            parsed.push_back(ReadDltTicketLine(text.substr(at, end - at)).ticket);
            at = end + 1;
        }
        for (int d = 0; d < history.Count(); ++d) {
            const Ticket draw = *ParseDrawLine(history.NumbersText(d), Dlt);
            const std::string issue = history.IssueText(d);
            // A ticket costs 2 元 per draw, or 3 with 追加.
            cost += (additional ? 3 : 2) * 60;
            for (const Ticket& ticket : parsed) {
                int front = 0, back = 0;
                // Neither side repeats a number, so comparing all 25 combinations counts each hit
                // once.
                for (int i = 0; i < 5; ++i)
                    for (int j = 0; j < 5; ++j)
                        front += ticket.reds[static_cast<size_t>(i)] == draw.reds[static_cast<size_t>(j)];
                // A 大乐透 ticket is kept in the shape of a 双色球 one: reds[0] to reds[4] are the front
                // numbers, and the two back numbers sit in reds[5] and blue.
                for (const std::int8_t b : {ticket.reds[5], ticket.blue}) back += b == draw.reds[5] || b == draw.blue;
                const PrizeAward award = AwardAt(book, issue, front, back, additional);
                // A losing pair has level 0 and adds zero to slot 0, so no branch is needed.
                hits[static_cast<size_t>(award.level)] += award.level > 0;
                prize[static_cast<size_t>(award.level)] += award.amount;
            }
        }
        std::int64_t winnings = 0;
        for (int level = 1; level <= kDltLevelMax; ++level) {
            const auto l = static_cast<size_t>(level);
            EXPECT_EQ(result.hits[l], hits[l]) << level;
            EXPECT_EQ(result.prizeTotal[l], prize[l]) << level;
            winnings += prize[l];
        }
        // Makes sure that the equal totals are not merely equal zeros.
        EXPECT_GT(winnings, 0);
        EXPECT_EQ(result.winnings, winnings);
        EXPECT_EQ(result.cost, cost);
        EXPECT_EQ(result.tickets, 60);
        EXPECT_EQ(result.draws, 2950);
        // The versions have 8, 6, 9 and 7 levels, and the result has to make room for the largest.
        EXPECT_EQ(result.levelCount, 9);
        EXPECT_EQ(DltReplayRulesText(result), "奖级规则：大乐透 07001 起，14054 起，19019 起，26014 起");
        // The launch rules are unverified: every level is an estimate somewhere.
        EXPECT_TRUE(DltReplayEstimatesText(result).starts_with("一等奖、二等奖、三等奖、四等奖"));
        EXPECT_TRUE(DltReplaySummary(result).starts_with("投注 60 注，回测 2950 期，花费 " + std::to_string(cost) +
                                                         " 元，奖金 " + std::to_string(winnings) + " 元，回报率 "));
    }
}

// Chance alone: the expected hits of one ticket over one draw sum, over every
// level and none, to one draw's worth; a 19019 draw gives 一等奖 1 in 21,425,712.
TEST(DltReplay, ExpectedHitsByChance) {
    DrawHistory history(Dlt);
    // One draw and one ticket, so each expected figure is simply the chance of that level under
    // the rules in force at 21102.
    history.Append("21102", "02 08 11 16 23|02 07");
    const DltReplayInput input =
        MakeDltReplayInput(DltReplayTicketsOfText("01 02 03 04 05 01 02\n").tickets, history, 1, false);
    const DltReplayResult result = ReplayDlt(input);
    EXPECT_DOUBLE_EQ(result.expected[1], 1.0 / 21425712.0);
    // 九等奖: 3+0, 2+1, 1+2, 0+2.
    const double ninth = (10.0 * 435 * 45 + 10.0 * 4060 * 20 + 5.0 * 27405 + 142506.0) / 21425712.0;
    // The terms are ways to choose hits times ways to choose misses: 3+0 is 10 * 435 * 45. The
    // tolerance allows for summing the pairs in another order.
    EXPECT_NEAR(result.expected[9], ninth, 1e-12);
    // The ticket hits front 02 and back 02, and 1+1 wins nothing: the expected figures come from
    // chance and not from what the draw gave.
    EXPECT_EQ(result.hits[9], 0);
    EXPECT_EQ(result.cost, 2);
}

// Counts and money must match exactly; the expected hits are floating-point sums and may differ by
// a few units in the last place. Slot 0, no prize, is compared as well.
void ExpectSameFigures(const DltReplayResult& fast, const DltReplayResult& plain, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(fast.cancelled);
    for (int level = 0; level <= kDltLevelMax; ++level) {
        const auto l = static_cast<size_t>(level);
        EXPECT_EQ(fast.hits[l], plain.hits[l]) << level;
        EXPECT_EQ(fast.prizeTotal[l], plain.prizeTotal[l]) << level;
        EXPECT_DOUBLE_EQ(fast.expected[l], plain.expected[l]) << level;
        EXPECT_EQ(fast.estimated[l], plain.estimated[l]) << level;
    }
    EXPECT_EQ(fast.cost, plain.cost);
    EXPECT_EQ(fast.winnings, plain.winnings);
    EXPECT_EQ(fast.levelCount, plain.levelCount);
    EXPECT_EQ(fast.rules, plain.rules);
}

// Positions outside the pool or already set add nothing, and the loop tries again. The pool must
// hold at least count bits, or it would never end.
std::uint64_t RandomBits(std::mt19937_64& random, std::uint64_t pool, int count) {
    std::uint64_t bits = 0;
    while (std::popcount(bits) < count) bits |= pool & (std::uint64_t{1} << (random() % 64));
    return bits;
}

// The bit-sliced count against the plain one on random sets: ticket counts on
// and off the 64-ticket words and the 4096-ticket chunks; tickets with numbers
// outside the pools, fewer or more numbers; draws with too few numbers; draws
// of all four versions (the 2026 high scale too), with and without 追加; one
// to three threads.
TEST(DltReplayProperty, FastPathEqualsThePlainLoop) {
    std::mt19937_64 random(20270103);
    // Bit n stands for number n, so bit 0 is unused and counts as a number outside the pool.
    constexpr std::uint64_t kFronts = 0xFFFFFFFFEull;  // 1..35
    constexpr std::uint64_t kBacks = 0x1FFEull;        // 1..12
    // The 45 draws go round these nine issues five times. As nine is odd, each issue meets both
    // the small pools and the full ones.
    const char* const issues[] = {"07001", "13153", "14054", "19018", "19019", "26013", "26014", "26015", "26111"};
    for (int ticketCount : {0, 1, 63, 64, 65, 4095, 4096, 4097, 9000}) {
        // Few numbers in the pools, so that the top levels occur in small sets too.
        const std::uint64_t frontPool = RandomBits(random, kFronts, 7);
        // With 7 fronts and 3 backs to choose from, a pooled ticket matches a pooled draw in full
        // about once in 21 * 3 = 63 pairs, instead of once in 21 million.
        const std::uint64_t backPool = RandomBits(random, kBacks, 3);
        DltReplayInput input;
        for (int i = 0; i < ticketCount; ++i) {
            const bool pooled = i % 3 == 0;
            DltReplayTicket t{RandomBits(random, pooled ? frontPool : kFronts, 5),
                              RandomBits(random, pooled ? backPool : kBacks, 2)};
            // Cases 0 to 4 bend about one ticket in eight; the others stay well formed.
            switch (random() % 40) {
                // Adds bits 40 and 0, which lie on either side of 1 to 35, and leaves the five
                // real numbers in place.
                case 0: t.front |= std::uint64_t{1} << 40 | 1u; break;
                // The same for the back zone: bits 13 and 0 lie just outside 1 to 12.
                case 1: t.back |= std::uint64_t{1} << 13 | 1u; break;
                case 2: t.front = RandomBits(random, kFronts, 3); break;
                case 3: t.front = RandomBits(random, kFronts, 7); break;
                case 4: t.back = RandomBits(random, kBacks, 1); break;
                default: break;
            }
            input.tickets.push_back(t);
        }
        for (int d = 0; d < 45; ++d) {
            const bool pooled = d % 2 == 0;
            DltReplayDraw draw{issues[d % std::size(issues)], RandomBits(random, pooled ? frontPool : kFronts, 5),
                               RandomBits(random, pooled ? backPool : kBacks, 2)};
            // The remainders 9 and 7 keep the two kinds of short draw apart, so no draw is short
            // in both zones.
            if (d % 10 == 9) draw.front = RandomBits(random, kFronts, 3);
            if (d % 10 == 7) draw.back = RandomBits(random, kBacks, 1);
            input.draws.push_back(draw);
        }
        for (const bool additional : {false, true}) {
            input.additional = additional;
            input.threads = 1;
            // The reference is worked out once for each way of playing and then held against the
            // fast path at each thread count.
            const DltReplayResult plain = ReplayDltOnePairAtATime(input);
            for (int threads : {1, 2, 3}) {
                input.threads = threads;
                ExpectSameFigures(ReplayDlt(input), plain,
                                  std::to_string(ticketCount) + " tickets, " + std::to_string(threads) +
                                      " threads, 追加 " + std::to_string(additional));
            }
            // Smaller sets may miss the top levels by chance; from 4096 tickets on, at least one
            // hit on level 1 or 2 is required, so the comparison covers them.
            if (ticketCount >= 4096) {
                EXPECT_GT(plain.hits[1] + plain.hits[2], 0) << "the set should reach the top";
            }
        }
    }
}

TEST(DltReplayProgressHooks, CountsEveryPairAndStopsWhenCancelled) {
    DltReplayInput input;
    // The masks are fronts 1 to 5 and backs 1 and 2, the same in tickets and draws. Each of the
    // 20000 * 100 pairs therefore wins level 1, and the hit count equals the progress count.
    input.tickets.assign(20000, DltReplayTicket{0b111110, 0b110});
    input.draws.assign(100, DltReplayDraw{"21102", 0b111110, 0b110});
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancel{false};
    const ReplayProgress progress{&cancel, &done};
    const DltReplayResult whole = ReplayDlt(input, &progress);
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(done.load(), 2'000'000);
    EXPECT_EQ(whole.hits[1], 2'000'000);

    // Cleared so that the count below belongs to the second run alone.
    done = 0;
    // Set before the replay starts, so it must stop without counting a single pair.
    cancel = true;
    const DltReplayResult stopped = ReplayDlt(input, &progress);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(done.load(), 0);
}

}  // namespace
}  // namespace mirelk
