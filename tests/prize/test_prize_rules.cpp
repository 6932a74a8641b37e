/*
 * Holds the prize rule books of 大乐透 and 双色球 to figures written out by hand and to exact
 * probability. Some tests ask AwardAt, VersionAt and ScaleAt what a book says at a given issue and
 * compare the answer with tables kept here; others walk the versions and levels and weigh them
 * against chances counted with Choose. One also builds a small version of its own and prices it
 * with AwardOf. The tests share just the constant table and the books, which they read without
 * changing, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "prize/prize_rule.h"
#include "prize/prize_rules.h"

namespace mirelk {
namespace {

// Returns a reference into the book, not a copy, so callers may compare addresses. An unknown
// label records a failure and falls back to the first version, because a reference must name
// something; the caller then runs on, and its later mismatches may follow from that first failure.
const PrizeRuleVersion& DltVersion(std::string_view label) {
    for (const PrizeRuleVersion& version : PrizeRulesOf(GameId::Dlt).versions)
        if (version.label == label) return version;
    ADD_FAILURE() << "no 大乐透 version " << label;
    return PrizeRulesOf(GameId::Dlt).versions.front();
}

// Multiplies before it divides, so after step i the value is the whole number Choose(n - k + i, i)
// and no fraction is rounded at these sizes. Choose(5, 2) goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
double Choose(int n, int k) {
    // An impossible choice has zero ways, which lets HitChance give 0 for more hits than picks
    // instead of needing its own check.
    if (k < 0 || k > n) return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// The chance that one ticket has exactly these hits.
double HitChance(const GameDescription& game, int front, int back) {
    // Of the ways to fill a zone, counts those with the given hits: the hits come from the winning
    // numbers and the remaining picks from the others. One back hit in 大乐透, 2 of 12, is 2 * 10 /
    // 66.
    const auto zone = [](NumberZone z, int hits) {
        return Choose(z.picks, hits) * Choose(z.pool - z.picks, z.picks - hits) / Choose(z.pool, z.picks);
    };
    // The zones are drawn independently, so their chances multiply: 5+2 is 1/324632 times 1/66, or
    // 1 in 21,425,712.
    return zone(game.front, front) * zone(game.back, back);
}

// ---- The 大乐透 versions, written from the rule notes ----

// Level names by front hits 5..0 (rows) and back hits 0..2 (columns); "" no prize.
using DltGrid = std::array<std::array<std::string_view, 3>, 6>;

// Figures of one level; its place in the list is the level number less one, which is how the test
// finds it.
struct LevelFigures {
    std::string_view name;
    std::int64_t amount;  // base, at a draw of the normal scale
    bool estimate;
    std::int64_t withAdditional;  // played with 追加
    bool estimateWithAdditional;
};

// What one version must answer: the grid says which level a hit pair wins, the list what that
// level pays. The level name appears in both, which ties them together.
struct DltVersionCase {
    std::string_view label;
    // Must be a draw of the normal scale, as the amounts below are base amounts. D therefore uses
    // 26014; at 26015 its third level pays 6666 and not 5000.
    std::string_view issue;  // a draw it prices
    DltGrid grid;
    std::vector<LevelFigures> levels;
};

// One entry for each version in the book, matched by label. To read it: in B, 4+1 is row 1, column
// 1, so 四等奖, which pays 200, or 300 with 追加.
const DltVersionCase kDltCases[] = {
    {"A",
     "07001",
     {{{"三等奖", "二等奖", "一等奖"},
       {"六等奖", "五等奖", "四等奖"},
       {"八等奖", "七等奖", "六等奖"},
       {"", "八等奖", "七等奖"},
       {"", "", "八等奖"},
       {"", "", "八等奖"}}},
     // The whole version is unverified, 追加 unknown: every amount is an estimate.
     {{"一等奖", 5000000, true, 5000000, true},
      {"二等奖", 200000, true, 200000, true},
      {"三等奖", 10000, true, 10000, true},
      {"四等奖", 3000, true, 3000, true},
      {"五等奖", 500, true, 500, true},
      {"六等奖", 200, true, 200, true},
      {"七等奖", 10, true, 10, true},
      {"八等奖", 5, true, 5, true}}},
    {"B",
     "16001",
     {{{"三等奖", "二等奖", "一等奖"},
       {"五等奖", "四等奖", "三等奖"},
       {"六等奖", "五等奖", "四等奖"},
       {"", "六等奖", "五等奖"},
       {"", "", "六等奖"},
       {"", "", "六等奖"}}},
     {{"一等奖", 5000000, true, 8000000, true},
      {"二等奖", 200000, true, 200000, true},
      {"三等奖", 10000, true, 10000, true},
      {"四等奖", 200, true, 300, true},
      {"五等奖", 10, true, 15, true},
      {"六等奖", 5, false, 5, false}}},
    {"C",
     "21102",
     {{{"三等奖", "二等奖", "一等奖"},
       {"七等奖", "五等奖", "四等奖"},
       {"九等奖", "八等奖", "六等奖"},
       {"", "九等奖", "八等奖"},
       {"", "", "九等奖"},
       {"", "", "九等奖"}}},
     {{"一等奖", 5000000, true, 9000000, true},
      {"二等奖", 200000, true, 360000, true},
      {"三等奖", 10000, false, 10000, false},
      {"四等奖", 3000, false, 3000, false},
      {"五等奖", 300, false, 300, false},
      {"六等奖", 200, false, 200, false},
      {"七等奖", 100, false, 100, false},
      {"八等奖", 15, false, 15, false},
      {"九等奖", 5, false, 5, false}}},
    {"D",
     "26014",
     {{{"三等奖", "二等奖", "一等奖"},
       {"五等奖", "四等奖", "三等奖"},
       {"七等奖", "六等奖", "五等奖"},
       {"", "七等奖", "六等奖"},
       {"", "", "七等奖"},
       {"", "", "七等奖"}}},
     // 追加 unknown under these rules; the seventh level's 5 元 unverified.
     {{"一等奖", 5000000, true, 5000000, true},
      {"二等奖", 200000, true, 200000, true},
      {"三等奖", 5000, false, 5000, true},
      {"四等奖", 300, false, 300, true},
      {"五等奖", 150, false, 150, true},
      {"六等奖", 15, false, 15, true},
      {"七等奖", 5, true, 5, true}}},
};

TEST(PrizeRules, EveryDltHitPairOfEveryVersion) {
    const PrizeRuleBook& book = PrizeRulesOf(GameId::Dlt);
    // A version added to the book without an entry in kDltCases stops the test here, rather than
    // going unchecked.
    ASSERT_EQ(book.versions.size(), std::size(kDltCases));
    for (const DltVersionCase& c : kDltCases) {
        const PrizeRuleVersion& version = DltVersion(c.label);
        // Compares addresses: the issue must resolve to this very version in the book, not to one
        // that merely looks alike.
        ASSERT_EQ(VersionAt(book, c.issue), &version) << c.issue;
        // Equal lengths also mean that a level number valid in the version is a valid place in
        // c.levels below.
        ASSERT_EQ(version.levels.size(), c.levels.size()) << c.label;
        for (int front = 0; front <= 5; ++front) {
            for (int back = 0; back <= 2; ++back) {
                const std::string_view name =
                    c.grid[static_cast<std::size_t>(5 - front)][static_cast<std::size_t>(back)];
                for (bool additional : {false, true}) {
                    const PrizeAward award = AwardAt(book, c.issue, front, back, additional);
                    const std::string where = std::string(c.label) + " " + std::to_string(front) + "+" +
                                              std::to_string(back) + (additional ? " 追加" : "");
                    EXPECT_EQ(award.name, name) << where;
                    // Besides checking that a losing pair pays nothing, leaving here keeps level 0
                    // away from the lookup below, where award.level - 1 would be -1 and wrap to a
                    // huge index.
                    if (name.empty()) {
                        EXPECT_EQ(award.level, 0) << where;
                        EXPECT_EQ(award.amount, 0) << where;
                        continue;
                    }
                    const LevelFigures& figures = c.levels[static_cast<std::size_t>(award.level - 1)];
                    EXPECT_EQ(figures.name, name) << where;
                    EXPECT_EQ(award.amount, additional ? figures.withAdditional : figures.amount) << where;
                    EXPECT_EQ(award.estimate, additional ? figures.estimateWithAdditional : figures.estimate) << where;
                }
            }
        }
    }
}

// 双色球 keeps today's table at every issue, 追加 or not (it has none).
TEST(PrizeRules, SsqAgreesWithTheFixedTable) {
    const PrizeRuleBook& book = PrizeRulesOf(GameId::Ssq);
    // The first two spell the same draw with a four-digit and a two-digit year, and both must be
    // understood.
    for (std::string_view issue : {"2003001", "03001", "2026001", "2026133"}) {
        for (int reds = 0; reds <= 6; ++reds) {
            for (int blue = 0; blue <= 1; ++blue) {
                for (bool additional : {false, true}) {
                    // PrizeRule takes neither an issue nor 追加, so one answer has to hold for all
                    // the issues and both ways of playing.
                    const PrizeOutcome today = PrizeRule(reds, blue == 1);
                    const PrizeAward award = AwardAt(book, issue, reds, blue, additional);
                    const std::string where = std::string(issue) + " " + std::to_string(reds) + "+" +
                                              std::to_string(blue) + (additional ? " 追加" : "");
                    EXPECT_EQ(award.level, today.level) << where;
                    EXPECT_EQ(award.amount, today.amount) << where;
                    EXPECT_EQ(award.name, PrizeLevelTitle(today.level)) << where;
                    EXPECT_EQ(award.estimate, today.level == 1 || today.level == 2) << where;
                }
            }
        }
    }
    // Hit counts outside 0 to 6 must come back as no prize, even with the blue number hit.
    EXPECT_EQ(AwardAt(book, "2003001", 7, 1, false).level, 0);
    EXPECT_EQ(AwardAt(book, "2003001", -1, 1, false).level, 0);
}

TEST(PrizeRules, VersionInForceAtTheBoundaries) {
    // Each change of version is tried on both sides, as with 14053 still A and 14054 already B,
    // and in both year spellings. Issues before the first version, the empty issue and malformed
    // ones such as 2003-01 belong to no version.
    const struct {
        GameId game;
        std::string_view issue;
        std::string_view label;  // "" for none
    } cases[] = {
        {GameId::Ssq, "2002154", ""},   {GameId::Ssq, "2003001", "2003"},
        {GameId::Ssq, "03001", "2003"}, {GameId::Ssq, "2026133", "2003"},
        {GameId::Ssq, "", ""},          {GameId::Ssq, "2003-01", ""},
        {GameId::Dlt, "06154", ""},     {GameId::Dlt, "2006154", ""},
        {GameId::Dlt, "07001", "A"},    {GameId::Dlt, "2007001", "A"},
        {GameId::Dlt, "14053", "A"},    {GameId::Dlt, "14054", "B"},
        {GameId::Dlt, "2014054", "B"},  {GameId::Dlt, "19018", "B"},
        {GameId::Dlt, "2019018", "B"},  {GameId::Dlt, "19019", "C"},
        {GameId::Dlt, "2019019", "C"},  {GameId::Dlt, "26013", "C"},
        {GameId::Dlt, "2026013", "C"},  {GameId::Dlt, "26014", "D"},
        {GameId::Dlt, "2026014", "D"},  {GameId::Dlt, "26132", "D"},
        {GameId::Dlt, "x9019", ""},
    };
    for (const auto& c : cases) {
        const PrizeRuleVersion* version = VersionAt(PrizeRulesOf(c.game), c.issue);
        // VersionAt answers null when no version is in force; that is turned into the empty label
        // the table uses.
        EXPECT_EQ(version ? version->label : std::string_view{}, c.label) << c.issue;
    }
    // With no version in force, even a full 5+2 hit is no prize.
    EXPECT_EQ(AwardAt(PrizeRulesOf(GameId::Dlt), "06154", 5, 2, false).level, 0);
}

TEST(PrizeRules, DltHighScaleDrawsAndUnreadOnes) {
    const PrizeRuleBook& book = PrizeRulesOf(GameId::Dlt);
    // The same pair changes with the draw: 4+1 pays 380 at 26016, 300 at 26017, and 300 marked as
    // an estimate at 26028. A level whose own figure is an estimate stays one at a high draw too,
    // as 3+0 does at 26015.
    const struct {
        std::string_view issue;
        int front, back;
        std::int64_t amount;
        bool estimate;
    } cases[] = {
        {"26014", 5, 0, 5000, false}, {"26015", 5, 0, 6666, false},   {"2026015", 4, 2, 6666, false},
        {"26016", 4, 1, 380, false},  {"26021", 3, 2, 200, false},    {"26122", 2, 2, 18, false},
        {"26017", 4, 1, 300, false},  {"26027", 4, 0, 150, false},    {"26111", 4, 1, 380, false},
        {"26028", 4, 1, 300, true},   {"26110", 3, 1, 15, true},      {"26123", 3, 1, 15, false},
        {"26015", 3, 0, 5, true},     {"26015", 5, 2, 5000000, true},
    };
    for (const auto& c : cases) {
        const PrizeAward award = AwardAt(book, c.issue, c.front, c.back, false);
        EXPECT_EQ(award.amount, c.amount) << c.issue << ' ' << c.front << '+' << c.back;
        EXPECT_EQ(award.estimate, c.estimate) << c.issue << ' ' << c.front << '+' << c.back;
    }
    EXPECT_EQ(ScaleAt(DltVersion("D"), "26120"), AmountScale::High);
    EXPECT_EQ(ScaleAt(DltVersion("D"), "26119"), AmountScale::Normal);
    // The scale depends on the version as well as the issue: 26015 is a high draw under D, yet C
    // has the normal scale there.
    EXPECT_EQ(ScaleAt(DltVersion("C"), "26015"), AmountScale::Normal);
}

// A level in force at some issues only pays there and nowhere else.
TEST(PrizeRules, LevelOfSomeIssuesOnly) {
    const std::string_view paidAt[] = {"2026050", "2026051"};
    PrizeLevelRule first;
    first.name = "一等奖";
    first.hits = {{1, 1}};
    first.amount = 100;
    PrizeLevelRule promotion;
    promotion.name = "福运奖";
    promotion.hits = {{1, 0}};
    promotion.amount = 5;
    promotion.onlyAtListedIssues = true;
    promotion.issues = paidAt;
    // The array copies both rules, so they must be filled in completely before this point.
    const PrizeLevelRule levels[] = {first, promotion};
    PrizeRuleVersion version;
    version.firstIssue = "2026001";
    version.price = 2;
    version.levels = levels;

    // The pair 1+0 belongs to the promotion alone, the second level. The short form 26051 must
    // match the listed 2026051, while the issues on either side and the empty issue pay nothing.
    const struct {
        std::string_view issue;
        int level;
    } cases[] = {{"2026050", 2}, {"26051", 2}, {"2026049", 0}, {"2026052", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(AwardOf(version, 1, 0, false, c.issue).level, c.level) << c.issue;
    EXPECT_EQ(AwardOf(version, 1, 0, false, "2026050").amount, 5);
    // The ordinary level beside it keeps paying at an issue the promotion does not list.
    EXPECT_EQ(AwardOf(version, 1, 1, false, "2026049").level, 1);

    // The 双色球 福运奖 is such a level, with no issue known: 3+0 wins nothing anywhere.
    for (std::string_view issue : {"2026001", "2026060", "2026133"})
        EXPECT_EQ(AwardAt(PrizeRulesOf(GameId::Ssq), issue, 3, 0, false).level, 0) << issue;
}

// The odds per 大乐透 ticket as the rule notes give them (1 in N), against the exact count.
TEST(PrizeRules, DltOddsMatchTheExactCount) {
    const struct {
        int front, back;
        long long oneIn;
    } odds[] = {
        {5, 2, 21425712}, {5, 1, 1071286}, {5, 0, 476127}, {4, 2, 142838}, {4, 1, 7142}, {4, 0, 3174}, {3, 2, 4925},
        {3, 1, 246},      {3, 0, 109},     {2, 2, 528},    {2, 1, 26},     {1, 2, 156},  {0, 2, 150},
    };
    std::set<std::pair<int, int>> oddsPairs;
    for (const auto& o : odds) {
        // Uses the pool and pick sizes as plain numbers, so that comparing HitChance with it also
        // checks the sizes in the game description. For 5+1 there are 2 * 10 = 20 winning tickets
        // among 21,425,712, or 1 in 1071285.6, which rounds to the listed 1071286.
        const double exact = Choose(5, o.front) * Choose(30, 5 - o.front) * Choose(2, o.back) * Choose(10, 2 - o.back) /
                             (Choose(35, 5) * Choose(12, 2));
        EXPECT_EQ(std::llround(1 / exact), o.oneIn) << o.front << '+' << o.back;
        EXPECT_DOUBLE_EQ(HitChance(Dlt, o.front, o.back), exact);
        oddsPairs.insert({o.front, o.back});
    }
    // Every version pays exactly the pairs the odds table lists.
    for (const PrizeRuleVersion& version : PrizeRulesOf(GameId::Dlt).versions) {
        // A set hides a pair listed under two levels; LevelsAreConsistentWithTheOdds is the test
        // that catches such a repeat.
        std::set<std::pair<int, int>> paid;
        for (const PrizeLevelRule& level : version.levels)
            for (const HitPair& hits : level.hits.Pairs()) paid.insert({hits.front, hits.back});
        EXPECT_EQ(paid, oddsPairs) << version.label;
    }
}

// Across every version of both games: each level is likelier to be won and pays
// no more than the one above it, no hit pair wins two levels, the hits are
// within the game's picks, and the versions follow each other in issue order.
TEST(PrizeRules, LevelsAreConsistentWithTheOdds) {
    for (const GameDescription* game : kGames) {
        const PrizeRuleBook& book = PrizeRulesOf(game->id);
        ASSERT_FALSE(book.versions.empty());
        EXPECT_EQ(book.game, game->id);
        // Starting at 0 requires the first version's ordinal to be positive; after that, each must
        // exceed the one before.
        std::int32_t previousFirst = 0;
        for (const PrizeRuleVersion& version : book.versions) {
            const auto first = IssueOrdinal(version.firstIssue);
            // Stops the test when the first issue cannot be read, since the ordinal is
            // dereferenced below.
            ASSERT_TRUE(first) << version.label;
            EXPECT_EQ(static_cast<int>(version.firstIssue.size()), game->issue.digits) << version.label;
            EXPECT_GT(*first, previousFirst) << version.label;
            previousFirst = *first;
            EXPECT_EQ(version.price, game->ticketPrice) << version.label;
            EXPECT_EQ(version.additionalPrice, game->additionalPrice) << version.label;

            // Starts afresh for each version, because a pair may win a different level under other
            // rules: 4+1 is 五等奖 in A and 四等奖 in B.
            std::set<std::pair<int, int>> seen;
            double previousChance = 0;
            // The largest value lets the top level pass with whatever amount it has.
            std::int64_t previousAmount = INT64_MAX;
            for (const PrizeLevelRule& level : version.levels) {
                const std::string where =
                    std::string(game->key) + " " + std::string(version.label) + " " + std::string(level.name);
                double chance = 0;
                for (const HitPair& hits : level.hits.Pairs()) {
                    EXPECT_TRUE(hits.front >= 0 && hits.front <= game->front.picks) << where;
                    EXPECT_TRUE(hits.back >= 0 && hits.back <= game->back.picks) << where;
                    // The insert reports false when the pair is already there, which means two
                    // levels, or one level twice, claim it.
                    EXPECT_TRUE(seen.insert({hits.front, hits.back}).second) << where;
                    // A ticket has just one hit pair per draw, so the chances of a level's pairs
                    // add up. In B, 三等奖 is 5+0 and 4+2, with 45 + 150 = 195 winning tickets,
                    // against 20 for 二等奖.
                    chance += HitChance(*game, hits.front, hits.back);
                }
                // Equal amounts are allowed here, while the chance below must strictly rise.
                EXPECT_LE(level.amount, previousAmount) << where;
                if (level.highAmount) {
                    EXPECT_GE(*level.highAmount, level.amount) << where;
                }
                previousAmount = level.amount;
                // The checks above still apply to a promotion, and its amount becomes the bound
                // for the next level; its chance is neither tested nor carried on.
                if (level.onlyAtListedIssues) continue;  // a promotion stands outside the ladder
                EXPECT_GT(chance, previousChance) << where;
                previousChance = chance;
            }
        }
    }
}

}  // namespace
}  // namespace mirelk
