// The odds and the expected value of one ticket: every hit pair's ticket count
// against a direct enumeration of every ticket of both games, the exact odds
// and returns of known versions, the pool-based figure, and a list of
// overlapping tickets whose expectation over every possible draw is the count
// times one ticket's.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "prize/expected_value.h"

namespace mirelk {
namespace {

// Calls f(mask) for every set of `picks` numbers of 1..pool, bit n for number n.
void ForEachSet(int pool, int picks, const std::function<void(std::uint64_t)>& f) {
    std::function<void(int, int, std::uint64_t)> walk = [&](int from, int left, std::uint64_t mask) {
        if (left == 0) {
            f(mask);
            return;
        }
        for (int n = from; n <= pool - left + 1; ++n) walk(n + 1, left - 1, mask | std::uint64_t{1} << n);
    };
    walk(1, picks, 0);
}

// Tickets by front and back hits against one draw, counted ticket by ticket.
using HitTally = std::array<std::array<std::int64_t, 3>, 7>;
HitTally EnumerateTickets(const GameDescription& game, std::uint64_t drawFront, std::uint64_t drawBack) {
    std::vector<int> backHits;
    ForEachSet(game.back.pool, game.back.picks,
               [&](std::uint64_t back) { backHits.push_back(std::popcount(back & drawBack)); });
    HitTally tally{};
    ForEachSet(game.front.pool, game.front.picks, [&](std::uint64_t front) {
        auto& row = tally[static_cast<std::size_t>(std::popcount(front & drawFront))];
        for (int b : backHits) ++row[static_cast<std::size_t>(b)];
    });
    return tally;
}

TEST(ExpectedValue, HitPairsAndLevelsAgreeWithEveryTicketOfBothGames) {
    struct Case {
        const GameDescription* game;
        std::uint64_t front;
        std::uint64_t back;
    };
    const Case cases[] = {{&Ssq, 0b1111110, 0b10}, {&Dlt, 0b1000101010100000, 0b1000000100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game->key);
        const HitTally tally = EnumerateTickets(*c.game, c.front, c.back);
        std::int64_t all = 0;
        for (int f = 0; f <= c.game->front.picks; ++f)
            for (int b = 0; b <= c.game->back.picks; ++b) {
                const std::int64_t counted = tally[static_cast<std::size_t>(f)][static_cast<std::size_t>(b)];
                EXPECT_EQ(TicketsWithHits(*c.game, {f, b}), counted) << f << "+" << b;
                all += counted;
            }
        EXPECT_EQ(AllTickets(*c.game), all);
        EXPECT_EQ(TicketsWithHits(*c.game, {c.game->front.picks + 1, 0}), 0);

        // Each level of every version, with and without 追加, holds the tickets
        // whose hit pair the rules give that level.
        for (const PrizeRuleVersion& version : PrizeRulesOf(c.game->id).versions)
            for (bool additional : {false, true}) {
                const TicketExpectation one = ExpectationAt(*c.game, version.firstIssue, additional);
                ASSERT_EQ(one.version, &version);
                std::map<int, std::int64_t> counted;
                for (int f = 0; f <= c.game->front.picks; ++f)
                    for (int b = 0; b <= c.game->back.picks; ++b) {
                        const int level = AwardOf(version, f, b, one.additional, version.firstIssue).level;
                        if (level) counted[level] += tally[static_cast<std::size_t>(f)][static_cast<std::size_t>(b)];
                    }
                std::int64_t winning = 0;
                ASSERT_EQ(one.levels.size(), counted.size()) << version.label;
                for (const LevelOdds& level : one.levels) {
                    EXPECT_EQ(level.tickets, counted[level.level]) << version.label << " " << level.name;
                    EXPECT_EQ(level.probability, Reduced(counted[level.level], all));
                    winning += level.tickets;
                }
                EXPECT_EQ(one.winningTickets, winning);
            }
    }
}

TEST(ExpectedValue, SsqOddsAndReturnExactly) {
    const TicketExpectation one = ExpectationAt(Ssq, "2026001", false);
    ASSERT_NE(one.version, nullptr);
    EXPECT_EQ(one.price, 2);
    ASSERT_EQ(one.levels.size(), 6u);  // 福运奖 is paid at no listed issue
    const std::int64_t all = 17721088;
    const std::int64_t tickets[] = {1, 15, 162, 7695, 137475, 1043640};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(one.levels[i].tickets, tickets[i]) << i;
        EXPECT_EQ(one.levels[i].probability, Reduced(tickets[i], all));
    }
    EXPECT_EQ(one.levels[0].probability, (Fraction{1, 17721088}));
    EXPECT_EQ(one.levels[2].probability, (Fraction{81, 8860544}));
    EXPECT_EQ(one.levels[3].hits, (std::vector<HitPair>{{5, 0}, {4, 1}}));
    EXPECT_TRUE(one.levels[0].floating && one.levels[1].floating && !one.levels[2].floating);
    EXPECT_EQ(one.anyPrize, Reduced(1188988, all));  // about 1 in 14.9
    EXPECT_EQ(one.fixedReturn, Reduced(8617950, all));
    EXPECT_EQ(one.floatingReturn, Reduced(8000000, all));
    EXPECT_EQ(one.expectedReturn, Reduced(16617950, all));
    EXPECT_NEAR(one.ReturnRate(), 16617950.0 / all / 2, 1e-15);
    EXPECT_NEAR(one.HouseEdge(), 0.5311, 1e-4);
    EXPECT_FALSE(one.pool);
    // 双色球 sells no 追加: the price and the amounts stay.
    EXPECT_EQ(ExpectationAt(Ssq, "2026001", true).expectedReturn, one.expectedReturn);
}

TEST(ExpectedValue, DltOddsAndReturnOfTheNineLevels) {
    const std::int64_t all = 21425712;
    const TicketExpectation one = ExpectationAt(Dlt, "21102", false);
    ASSERT_NE(one.version, nullptr);
    EXPECT_EQ(one.version->label, "C");
    ASSERT_EQ(one.levels.size(), 9u);
    const std::int64_t tickets[] = {1, 20, 45, 150, 3000, 4350, 6750, 127600, 1287281};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(one.levels[i].tickets, tickets[i]) << i;
    EXPECT_EQ(one.fixedReturn, Reduced(11695405, all));
    EXPECT_EQ(one.floatingReturn, Reduced(9000000, all));
    EXPECT_EQ(one.expectedReturn, Reduced(20695405, all));
    // 追加: 3 元, and 80 % more on the first two levels only.
    const TicketExpectation extra = ExpectationAt(Dlt, "21102", true);
    EXPECT_EQ(extra.price, 3);
    EXPECT_EQ(extra.levels[0].amount, 9000000);
    EXPECT_EQ(extra.levels[1].amount, 360000);
    EXPECT_EQ(extra.levels[2].amount, 10000);
    EXPECT_EQ(extra.expectedReturn, Reduced(11695405 + 16200000, all));
    EXPECT_NEAR(extra.ReturnRate(), 27895405.0 / all / 3, 1e-15);

    // The odds the data notes publish, 1 in N rounded.
    const std::pair<HitPair, std::int64_t> published[] = {
        {{5, 2}, 21425712}, {{5, 1}, 1071286}, {{5, 0}, 476127}, {{4, 2}, 142838}, {{4, 1}, 7142},
        {{4, 0}, 3174},     {{3, 2}, 4925},    {{3, 1}, 246},    {{3, 0}, 109},    {{2, 2}, 528},
        {{2, 1}, 26},       {{1, 2}, 156},     {{0, 2}, 150}};
    for (const auto& [hits, n] : published)
        EXPECT_EQ(std::llround(static_cast<double>(all) / static_cast<double>(TicketsWithHits(Dlt, hits))), n)
            << hits.front << "+" << hits.back;
}

TEST(ExpectedValue, PoolBasedFigure) {
    const std::int64_t all = 17721088;
    // A big pool pays the first prize up to the single cap.
    const TicketExpectation big = ExpectationAt(Ssq, "2026001", false, 2'000'000'000);
    ASSERT_TRUE(big.pool);
    EXPECT_EQ(big.pool->firstPrize, kFirstPrizeCap);
    EXPECT_EQ(big.pool->expected, Reduced(8617950 + 10000000 + 15 * 200000, all));
    EXPECT_FALSE(big.pool->highScale);
    // A small one pays itself.
    const TicketExpectation small = ExpectationAt(Ssq, "2026001", false, 3'000'000);
    EXPECT_EQ(small.pool->expected, Reduced(8617950 + 3000000 + 15 * 200000, all));
    EXPECT_EQ(small.expectedReturn, big.expectedReturn);  // the estimate figure stays

    // 大乐透 from 26014: a pool of 800,000,000 or more pays the high scale.
    const TicketExpectation normal = ExpectationAt(Dlt, "26133", false, 799'970'000);
    const TicketExpectation high = ExpectationAt(Dlt, "26133", false, 801'740'000);
    EXPECT_EQ(normal.version->label, "D");
    EXPECT_FALSE(normal.pool->highScale);
    EXPECT_TRUE(high.pool->highScale);
    // High: 三等奖 6666, 四等奖 380, 五等奖 200, 六等奖 18; 七等奖 5 has no high amount.
    const std::int64_t highFixed = (45 + 150) * 6666 + 3000 * 380 + (6750 + 4350) * 200 + (87000 + 40600) * 18 +
                                   (195750 + 812000 + 137025 + 142506) * 5;
    EXPECT_EQ(high.pool->expected, Reduced(highFixed + 10000000 + 20 * 200000, 21425712));
    EXPECT_GT(high.pool->expected.Value(), normal.pool->expected.Value());
}

// Seven tickets of one compound share five reds pairwise, yet over every
// possible draw they win exactly seven times one ticket's expectation.
TEST(ExpectedValue, OverlappingTicketsExpectTheCountTimesOneTicket) {
    const PrizeRuleVersion& version = *VersionAt(PrizeRulesOf(GameId::Ssq), "2026001");
    std::array<std::array<std::int64_t, 2>, 7> amount{};
    for (int f = 0; f <= 6; ++f)
        for (int b = 0; b <= 1; ++b)
            amount[static_cast<std::size_t>(f)][static_cast<std::size_t>(b)] =
                AwardOf(version, f, b, false, "2026001").amount;
    std::vector<std::uint64_t> compound;  // six of the reds 1..7, blue 1
    for (int left = 1; left <= 7; ++left) compound.push_back(0b11111110 & ~(std::uint64_t{1} << left));
    std::int64_t won = 0;
    ForEachSet(33, 6, [&](std::uint64_t draw) {
        for (int blue = 1; blue <= 16; ++blue)
            for (std::uint64_t ticket : compound)
                won += amount[static_cast<std::size_t>(std::popcount(ticket & draw))][blue == 1 ? 1 : 0];
    });
    const TicketExpectation one = ExpectationAt(Ssq, "2026001", false);
    const ListExpectation list = ExpectationOfList(one, 7);
    EXPECT_EQ(list.cost, 14);
    EXPECT_EQ(list.expectedWinnings, Reduced(won, AllTickets(Ssq)));
    EXPECT_EQ(list.expectedWinnings, Reduced(7 * 16617950, AllTickets(Ssq)));
    EXPECT_EQ(ExpectationOfList(one, 0).expectedWinnings, (Fraction{0, 1}));
}

TEST(ExpectedValue, NextIssueAndIssuesWithoutRules) {
    EXPECT_EQ(NextIssueAfter("26132"), "26133");
    EXPECT_EQ(NextIssueAfter("07009"), "07010");
    EXPECT_EQ(NextIssueAfter("2026001"), "2026002");
    EXPECT_EQ(NextIssueAfter(""), "");
    EXPECT_EQ(NextIssueAfter("26a32"), "");
    // Before the first version, or no issue at all: no rules, no levels.
    EXPECT_EQ(ExpectationAt(Ssq, "2002001", false).version, nullptr);
    EXPECT_TRUE(ExpectationAt(Dlt, "x", false).levels.empty());
}

}  // namespace
}  // namespace mirelk
