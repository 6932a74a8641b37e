// The figures of the ball tips popup: friend and repulsive picks, the due-score
// chart and the texts of the four figures.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "core/ball_tips.h"
#include "core/decimal_text.h"
#include "core/stats.h"

namespace mirelk {
namespace {

// Takes pairs of red number and count and stores each at number minus 1. Reds that are not listed
// have count 0.
std::array<int, kRedMax> Counts(std::initializer_list<std::pair<int, int>> redCounts) {
    std::array<int, kRedMax> counts{};
    for (auto [red, count] : redCounts) counts[static_cast<size_t>(red - 1)] = count;
    return counts;
}

// Turns the picks into pairs, keeping their order, so that whole lists can be compared and a
// failure prints the numbers.
std::vector<std::pair<int, int>> AsPairs(const SixPicks& picks) {
    std::vector<std::pair<int, int>> out;
    for (const BallPick& p : picks) out.emplace_back(p.red, p.count);
    return out;
}

TEST(BallTipsPicks, SixLargestDescendingTiesToTheLowerNumber) {
    struct Case {
        const char* name;
        std::array<int, kRedMax> counts;
        std::vector<std::pair<int, int>> expected;
    };
    // Both full cases offer more than six candidates. In "distinct", 20 is seventh with count 3.
    // In "ties", seven reds have count 5, so the highest, 31, drops out, and the order of the
    // input does not matter.
    const Case cases[] = {
        {"distinct",
         Counts({{3, 9}, {30, 8}, {7, 7}, {1, 6}, {33, 5}, {12, 4}, {20, 3}}),
         {{3, 9}, {30, 8}, {7, 7}, {1, 6}, {33, 5}, {12, 4}}},
        {"ties",
         Counts({{25, 5}, {4, 5}, {16, 5}, {2, 1}, {31, 5}, {9, 5}, {10, 5}, {11, 5}}),
         {{4, 5}, {9, 5}, {10, 5}, {11, 5}, {16, 5}, {25, 5}}},
        // Fewer than six positive counts: the scan stays on number 1 with count 0.
        {"two positive", Counts({{8, 2}, {6, 3}}), {{6, 3}, {8, 2}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(AsPairs(PickSixLargest(c.counts)), c.expected) << c.name;
}

class BallTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Red 5 is drawn 40 times; most often with 6 and 7, often missing 1.
        stats.togetherCount[4] = Counts({{5, 40}, {6, 12}, {7, 11}, {8, 10}, {9, 9}, {10, 8}, {11, 7}, {12, 6}});
        stats.apartCount[4] = Counts({{1, 38}, {2, 37}, {3, 36}, {4, 35}, {13, 34}, {14, 33}, {15, 1}});
        // Slots 0 to 32 are the reds and 33 to 48 the blues, so one set of arrays serves both
        // colours.
        for (int slot = 0; slot < kBallSlots; ++slot) {
            stats.currentOmission[static_cast<size_t>(slot)] = slot % 7;
            stats.maxOmission[static_cast<size_t>(slot)] = 20;
            stats.averageOmission[static_cast<size_t>(slot)] = 7.5;
            stats.dueScore[static_cast<size_t>(slot)] = slot;  // red 33 and blue 16 lead their colours
        }
    }
    // GoogleTest makes a new fixture for each test, so a test may change these figures without
    // affecting the others.
    BallStats stats{};
};

TEST_F(BallTipsTest, RedBallFriendsLeaveOutTheBallItself) {
    const BallTips tips = MakeBallTips(stats, 5);
    EXPECT_TRUE(tips.isRed);
    EXPECT_EQ(tips.slot, 4);
    EXPECT_EQ(AsPairs(tips.friends),
              (std::vector<std::pair<int, int>>{{6, 12}, {7, 11}, {8, 10}, {9, 9}, {10, 8}, {11, 7}}));
    EXPECT_EQ(AsPairs(tips.repulsive),
              (std::vector<std::pair<int, int>>{{1, 38}, {2, 37}, {3, 36}, {4, 35}, {13, 34}, {14, 33}}));
    // Slot 4 gives 4 % 7 = 4.
    EXPECT_EQ(tips.currentOmission, 4);
    EXPECT_EQ(tips.maxOmission, 20);
    EXPECT_EQ(AverageOmissionText(tips), "7.50");
    EXPECT_EQ(DueScoreText(tips), "4.00");
}

TEST_F(BallTipsTest, ChartScalesToTheLargestDueScoreOfTheColour) {
    const BallTips red = MakeBallTips(stats, 5);
    EXPECT_DOUBLE_EQ(LargestDueScore(stats, true), 32.0);
    ASSERT_EQ(red.barCount, 33);
    EXPECT_EQ(red.highlightedBar, 4);
    // The largest red score gets 75 pixels, while blue bars below go up to 100. The others are
    // scaled in proportion and rounded down, with 2 as the least height.
    EXPECT_EQ(red.barHeights[32], 75);
    // 16 x 75 / 32 is 37.5, and the integer division gives 37.
    EXPECT_EQ(red.barHeights[16], 16 * 75 / 32);
    EXPECT_EQ(red.barHeights[0], 2);  // a zero score still shows a bar
    EXPECT_EQ(red.barHeights[1], 2);  // 75 / 32 rounds down below the floor

    // Balls 34 to 49 are the blues. Ball 41 is blue 8, in slot 40, and its bar is number 7 because
    // the bars start again at 0 for each colour.
    const BallTips blue = MakeBallTips(stats, 34 + 7);  // blue 8
    EXPECT_FALSE(blue.isRed);
    EXPECT_EQ(blue.slot, 40);
    EXPECT_DOUBLE_EQ(LargestDueScore(stats, false), 48.0);
    ASSERT_EQ(blue.barCount, 16);
    EXPECT_EQ(blue.highlightedBar, 7);
    EXPECT_EQ(blue.barHeights[15], 100);
    // Blue 1 is in slot 33 and so has score 33: 3300 / 48 rounds down to 68.
    EXPECT_EQ(blue.barHeights[0], 33 * 100 / 48);
    // Blue balls have no friend or repulsive lists.
    EXPECT_EQ(blue.friends[0].count, 0);
    EXPECT_EQ(blue.repulsive[0].count, 0);
}

TEST_F(BallTipsTest, ScoresOfAtMostOneGiveFlatBars) {
    for (auto& due : stats.dueScore) due = 0.5;
    // One score is exactly 1.0, the upper edge of the rule. Even this largest score gets the least
    // height and not the full 75.
    stats.dueScore[10] = 1.0;
    const BallTips tips = MakeBallTips(stats, 11);
    for (int bar = 0; bar < tips.barCount; ++bar) EXPECT_EQ(tips.barHeights[static_cast<size_t>(bar)], 2) << bar;
}

TEST_F(BallTipsTest, ABallAbsentFromTheWindowHasNoAverage) {
    // -1 marks a ball that was not drawn in the window. It is passed on unchanged, while the
    // average of 0 is shown as "--".
    stats.currentOmission[20] = -1;
    stats.maxOmission[20] = 0;
    stats.averageOmission[20] = 0.0;
    const BallTips tips = MakeBallTips(stats, 21);
    EXPECT_EQ(AverageOmissionText(tips), "--");
    EXPECT_EQ(tips.currentOmission, -1);
}

TEST(BallTipsRange, NoBallOutsideOneToFortyNine) {
    const BallStats stats{};
    // A ball number outside 1 to 49 gives a result whose ball is 0, which a caller can test for.
    // 49 is the last valid one, in slot 48.
    EXPECT_EQ(MakeBallTips(stats, 0).ball, 0);
    EXPECT_EQ(MakeBallTips(stats, 50).ball, 0);
    EXPECT_EQ(MakeBallTips(stats, 49).slot, 48);
}

}  // namespace
}  // namespace mirelk

namespace mirelk {
namespace {

TEST(OmissionShade, GreyForTheLatestDrawFullRedFromElevenOn) {
    // The level is 60 + 19 x omission, held at 255: 3 gives 117, 10 gives 250, and 11 would give
    // 269 and is cut to 255.
    const std::pair<int, int> cases[] = {{0, 60}, {1, 79}, {5, 155}, {10, 250}, {11, 255}, {25, 255}, {3, 117}};
    for (auto [omission, level] : cases) EXPECT_EQ(OmissionShade(omission), level) << omission;
}

// 大乐透's popup over a real-looking history: its balls count as its slots
// (front 1..35, then back 36..47), the figures are the statistics of that
// slot, the friends and repulsive numbers are counted over the window as a
// player would count them by hand, and each zone charts its own numbers.
TEST(BallTipsDlt, FiguresFriendsAndChartsOfBothZones) {
    DrawHistory history(Dlt);
    for (int d = 0; d < 60; ++d) {
        std::set<int> fronts;
        for (int k = 0; fronts.size() < 5; ++k) fronts.insert((d * 7 + k * 11 + d % 5) % 35 + 1);
        if (d % 3 == 0) fronts = {7, 12, 20, 33, 35};  // 7 and 35 often together
        std::string numbers;
        char two[8];
        for (int f : fronts) {
            std::snprintf(two, sizeof two, "%02d ", f);
            numbers += two;
        }
        numbers.back() = '|';
        std::snprintf(two, sizeof two, "%02d 12", d % 11 + 1);
        numbers += two;
        history.Append(std::to_string(10001 + d), numbers);
    }
    ASSERT_EQ(history.Count(), 60);
    constexpr int kWindow = 40;
    BallStats stats{};
    RecomputeBallStats(stats, history, kWindow);

    const BallTips front = MakeBallTips(stats, history, kWindow, 7);
    EXPECT_EQ(front.game, GameId::Dlt);
    EXPECT_TRUE(front.isRed);
    EXPECT_EQ(front.slot, 6);
    EXPECT_EQ(front.currentOmission, stats.CurrentOmission(6));
    EXPECT_EQ(front.maxOmission, stats.MaxOmission(6));
    EXPECT_EQ(DueScoreText(front), Fixed2(stats.DueScore(6)));
    EXPECT_EQ(front.barCount, 35);
    EXPECT_EQ(front.highlightedBar, 6);
    // By hand: the draws of the window holding 7, and each other front number with or without it.
    std::array<int, 35> together{};
    std::array<int, 35> apart{};
    for (const Ticket& draw : NewestValidDraws(history, kWindow)) {
        const std::set<int> held(draw.reds.begin(), draw.reds.begin() + 5);
        if (!held.count(7)) continue;
        for (int other = 1; other <= 35; ++other) (held.count(other) ? together : apart)[other - 1] += 1;
    }
    together[6] = 0;
    EXPECT_EQ(AsPairs(front.friends), AsPairs(PickSixLargest(std::span<const int>(together))));
    EXPECT_EQ(AsPairs(front.repulsive), AsPairs(PickSixLargest(std::span<const int>(apart))));
    // Drawn with 7 every third draw: its first four friends.
    const std::set<int> firstFour = {front.friends[0].red, front.friends[1].red, front.friends[2].red,
                                     front.friends[3].red};
    EXPECT_EQ(firstFour, (std::set<int>{12, 20, 33, 35}));

    // Ball 36 is back number 1; 47 is back number 12, always drawn.
    const BallTips back = MakeBallTips(stats, history, kWindow, 47);
    EXPECT_FALSE(back.isRed);
    EXPECT_EQ(back.slot, 46);
    EXPECT_EQ(back.currentOmission, 0);
    EXPECT_EQ(back.barCount, 12);
    EXPECT_EQ(back.highlightedBar, 11);
    EXPECT_EQ(AsPairs(back.friends), AsPairs(SixPicks{}));
    EXPECT_EQ(MakeBallTips(stats, history, kWindow, 48).ball, 0);
    // 双色球 through the same call: the figures of its own overload.
    DrawHistory ssq(Ssq);
    EXPECT_EQ(MakeBallTips(stats, ssq, kWindow, 40).barCount, 16);
}

}  // namespace
}  // namespace mirelk
