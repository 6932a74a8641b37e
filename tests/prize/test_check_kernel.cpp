// The prize check kernel of both games against brute force: random lines of
// each game, the front numbers in any order, checked against random draws
// under every prize version of the game; each row's hits, level and the run's
// total against counting the numbers by hand and pricing the pair with AwardOf.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/game_ticket.h"
#include "prize/check_chunks.h"
#include "prize/check_run.h"
#include "prize/dlt_check_run.h"
#include "prize/prize_rules.h"

namespace mirelk {
namespace {

// Maps a shape to what the two games name differently, so one test body serves both. The general
// template has no definition, so a shape without a specialisation fails to compile.
template <class Shape>
struct GameOfShape;
template <>
struct GameOfShape<SsqShape> {
    using Row = CheckRow;
    // Levels are used directly as an index into the counts, so the array needs one slot more than
    // the highest level.
    static constexpr std::size_t kLevelSlots = kPrizeLevelCount + 1;
    static int FrontOf(const Row& row) { return row.matchedReds; }
    static int BackOf(const Row& row) { return row.blueEqual ? 1 : 0; }
    static SsqPrizeTable Table(const PrizeRuleVersion& version, const std::string& issue) {
        return BuildSsqPrizeTable(version, issue);
    }
    // Handed to AwardOf, and it has to agree with how Table builds its prices. The other
    // specialisation passes true in both places; if one changed alone, the totals would no longer
    // match.
    static constexpr bool kAdditional = false;
};
template <>
struct GameOfShape<DltShape> {
    using Row = DltCheckRow;
    static constexpr std::size_t kLevelSlots = kDltLevelMax + 1;
    static int FrontOf(const Row& row) { return row.frontHits; }
    static int BackOf(const Row& row) { return row.backHits; }
    static DltPrizeTable Table(const PrizeRuleVersion& version, const std::string& issue) {
        return BuildDltPrizeTable(version, true, issue);
    }
    static constexpr bool kAdditional = true;
};

// `count` distinct numbers of 1..pool, in random order.
std::vector<int> Distinct(std::mt19937& random, int pool, int count) {
    // Shuffling the whole pool and keeping its head gives distinct numbers without retries. The
    // count must not exceed the pool, or resize would fill up with zeros.
    std::vector<int> all(static_cast<std::size_t>(pool));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

// Writes two digits per number, the separator between neighbours and a bar between the two groups:
// front 3, 12 and back 7 with a comma give 03,12|07. The line end is left to the caller.
std::string LineOf(const std::vector<int>& front, const std::vector<int>& back, char separator) {
    std::string line;
    const auto add = [&](int n) {
        if (n < 10) line += '0';
        line += std::to_string(n);
    };
    for (std::size_t i = 0; i < front.size(); ++i) {
        if (i > 0) line += separator;
        add(front[i]);
    }
    line += '|';
    for (std::size_t j = 0; j < back.size(); ++j) {
        if (j > 0) line += separator;
        add(back[j]);
    }
    return line;
}

template <class Shape>
class CheckKernel : public ::testing::Test {};
using Shapes = ::testing::Types<SsqShape, DltShape>;
TYPED_TEST_SUITE(CheckKernel, Shapes);

TYPED_TEST(CheckKernel, EveryLineAgainstCountingByHandUnderEveryVersion) {
    using Shape = TypeParam;
    using Game = GameOfShape<Shape>;
    // The seed is constant, so a failure comes back with the same lines on the next run.
    std::mt19937 random(20270104);
    for (const PrizeRuleVersion& version : PrizeRulesOf(Shape::kId).versions) {
        // The table and AwardOf below get the same issue, the first one the version applies to, so
        // both price by the same rules.
        const std::string issue(version.firstIssue);
        SCOPED_TRACE(issue);
        const auto table = Game::Table(version, issue);
        // The outcomes take hits to a level and the level to an amount through the table. The
        // kernel uses these, while the expected values come from AwardOf, so the two ways check
        // each other.
        const HitOutcomes<Shape, decltype(table.AmountOf(0))> outcomes(
            [&](int front, int back) { return table.LevelOf(front, back); },
            [&](int level) { return table.AmountOf(level); });
        for (int round = 0; round < 4; ++round) {
            const std::vector<int> drawFront = Distinct(random, Shape::kFrontPool, Shape::kFrontPicks);
            const std::vector<int> drawBack = Distinct(random, Shape::kBackPool, Shape::kBackPicks);
            std::uint64_t frontMask = 0, backMask = 0;
            for (const int n : drawFront) frontMask |= NumberBit(n);
            for (const int n : drawBack) backMask |= NumberBit(n);

            // Lines near the draw, so that every level is met, and now and then a bad one.
            std::string text;
            // Has one entry for each line of the text, refused lines included, since rows are
            // matched to it by index.
            std::vector<std::pair<int, int>> expected;  // hits per line; -1: refused
            for (int i = 0; i < 3000; ++i) {
                // Hits i = 5, 102, 199 and so on, 31 lines out of 3000. The line has three numbers
                // and no bar, so it must be refused yet still take up a row.
                if (i % 97 == 5) {
                    text += "01 02 03\n";
                    expected.emplace_back(-1, -1);
                    continue;
                }
                std::vector<int> front = Distinct(random, Shape::kFrontPool, Shape::kFrontPicks);
                std::vector<int> back = Distinct(random, Shape::kBackPool, Shape::kBackPicks);
                // Puts up to this many drawn numbers into the line. One that is already there is
                // not added again, and a replacement may overwrite another hit, so the hits are
                // counted from the finished line and not taken from this number.
                const int keepFront = static_cast<int>(random() % (Shape::kFrontPicks + 1));
                for (int k = 0; k < keepFront; ++k)
                    if (std::find(front.begin(), front.end(), drawFront[static_cast<std::size_t>(k)]) == front.end())
                        front[static_cast<std::size_t>(k)] = drawFront[static_cast<std::size_t>(k)];
                if (random() % 2 == 0) back[0] = drawBack[0];
                // Without this the drawn numbers would stand mostly at the front, in the order of
                // the draw.
                std::shuffle(front.begin(), front.end(), random);
                if (std::set<int>(front.begin(), front.end()).size() != front.size() ||
                    std::set<int>(back.begin(), back.end()).size() != back.size()) {
                    // Cancels the increment of the loop, so the same i is tried again and the
                    // number of lines stays 3000. At i = 0 it passes through -1, so the counter
                    // has to be signed.
                    --i;
                    continue;
                }
                int frontHits = 0, backHits = 0;
                for (const int n : front) frontHits += std::count(drawFront.begin(), drawFront.end(), n) > 0;
                for (const int n : back) backHits += std::count(drawBack.begin(), drawBack.end(), n) > 0;
                // Separators alternate between comma and space, and each third line ends in CR LF,
                // so the reader meets these forms mixed within one text.
                text += LineOf(front, back, i % 2 ? ' ' : ',');
                text += i % 3 ? "\n" : "\r\n";
                expected.emplace_back(frontHits, backHits);
            }

            std::vector<typename Game::Row> rows;
            CheckTally<Game::kLevelSlots> sum;
            ASSERT_TRUE(
                CheckTicketLines(std::string_view(text), frontMask, backMask, outcomes, RunControl{}, rows, sum));
            // The sizes must agree before the loop below uses a row's index on the expected list,
            // so this stops the test instead of just noting a failure.
            ASSERT_EQ(rows.size(), expected.size());
            std::int64_t total = 0, refused = 0;
            std::array<std::int64_t, Game::kLevelSlots> counts{};
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const auto [frontHits, backHits] = expected[r];
                // A refused line adds to the refused count alone. It must not appear in the total
                // or under any level.
                if (frontHits < 0) {
                    EXPECT_FALSE(rows[r].valid) << r;
                    ++refused;
                    continue;
                }
                ASSERT_TRUE(rows[r].valid) << r;
                EXPECT_EQ(Game::FrontOf(rows[r]), frontHits) << r;
                EXPECT_EQ(Game::BackOf(rows[r]), backHits) << r;
                const PrizeAward award = AwardOf(version, frontHits, backHits, Game::kAdditional, issue);
                EXPECT_EQ(rows[r].level, award.level) << r;
                total += award.amount;
                ++counts[static_cast<std::size_t>(award.level)];
            }
            EXPECT_EQ(sum.total, total);
            EXPECT_EQ(sum.refused, refused);
            EXPECT_EQ(sum.levelCounts, counts);
            // Guards the test itself: if the random lines missed the top prize, its price would go
            // unchecked while the comparisons still passed. It has to hold for each draw, so fewer
            // lines or weaker steering towards the draw may break it.
            EXPECT_GT(counts[1], 0) << "the lines should reach the first level";
        }
    }
}

}  // namespace
}  // namespace mirelk
