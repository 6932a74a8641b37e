#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/recommend.h"
#include "core/stats.h"
#include "history_test_util.h"

using namespace mirelk;

namespace {
std::string Line(int a, int b, int c, int d, int e, int f, int blue) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d %02d %02d %02d %02d %02d|%02d", a, b, c, d, e, f, blue);
    return buffer;
}

// `count` draws that cycle through fixed patterns.
DrawHistory Cycle(int count) {
    DrawHistory h;
    for (int i = 0; i < count; ++i) {
        const int base = (i % 5) * 6;  // reds 1..30 in five groups; 31..33 never drawn
        h.Append(std::to_string(i + 1), Line(base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, i % 4 + 1));
    }
    return h;
}
}  // namespace

TEST(Recommendations, NeedAtLeast150Draws) {
    const Recommendations none = ComputeRecommendations(Cycle(149));
    EXPECT_EQ(none.omission.reds, (std::array<int, 4>{}));
    EXPECT_EQ(none.hot.blues, (std::array<int, 2>{}));
    EXPECT_EQ(none.probability.reds, (std::array<int, 4>{}));

    const Recommendations some = ComputeRecommendations(Cycle(150));
    // 31..33 were never drawn (omission 150 each): the first pick takes the lowest of
    // them, the second pick starts from red 2, which loses to 32; the fourth starts
    // from red 4, whose omission of 4 nothing remaining beats.
    EXPECT_EQ(some.omission.reds, (std::array<int, 4>{31, 32, 33, 4}));
    // Blues 1..4 cycle; the newest draw (i = 149) has blue 2, so blue 1 was 1 draw ago.
    // Never-drawn blues 5..16 share the largest omission: 5, then 6.
    EXPECT_EQ(some.omission.blues, (std::array<int, 2>{5, 6}));
}

TEST(Recommendations, GroupsArePairwiseDistinctOnRealHistory) {
    DrawHistory history;
    history.LoadText(mirelk::testing::RealHistoryText());
    const Recommendations rec = ComputeRecommendations(history);
    for (const auto* group : {&rec.omission, &rec.hot, &rec.probability}) {
        EXPECT_EQ(std::set<int>(group->reds.begin(), group->reds.end()).size(), 4u);
        EXPECT_NE(group->blues[0], group->blues[1]);
        for (int r : group->reds) EXPECT_TRUE(r >= 1 && r <= 33);
        for (int b : group->blues) EXPECT_TRUE(b >= 1 && b <= 16);
    }
    // Hot red 1 is the most frequent red of the newest ten draws.
    const auto f10 = WindowCounts(history, 10);
    for (int r = 1; r <= 33; ++r)
        EXPECT_LE(f10[static_cast<size_t>(RedSlot(r))], f10[static_cast<size_t>(RedSlot(rec.hot.reds[0]))]);
    // Omission red 1 is the longest absent red.
    for (int r = 1; r <= 33; ++r) EXPECT_LE(RedOmission(history, r), RedOmission(history, rec.omission.reds[0]));
}

// A 大乐透 history gets its groups over its own zones: front numbers 1..35
// and back numbers 1..12.
TEST(Recommendations, DltGroupsComeFromItsOwnZones) {
    DrawHistory cycle(Dlt);
    for (int i = 0; i < 150; ++i) {
        // Front numbers 1..33 in seven groups, 34 and 35 never drawn; back pairs 1..10.
        const int base = i % 7 < 6 ? (i % 7) * 5 : 28;
        const int back = (i % 5) * 2;
        char line[64];
        std::snprintf(line, sizeof line, "%02d %02d %02d %02d %02d|%02d %02d", base + 1, base + 2, base + 3, base + 4,
                      base + 5, back + 1, back + 2);
        cycle.Append(std::to_string(7001 + i), line);
    }
    const Recommendations some = ComputeRecommendations(cycle);
    EXPECT_EQ(some.omission.reds[0], 34);
    EXPECT_EQ(some.omission.reds[1], 35);
    EXPECT_EQ(some.omission.blues, (std::array<int, 2>{11, 12}));

    DrawHistory real(Dlt);
    ASSERT_TRUE(real.LoadFile(MIRELK_TEST_DATA_DIR "/dlt-his.xml").Whole());
    const Recommendations rec = ComputeRecommendations(real);
    for (const auto* group : {&rec.omission, &rec.hot, &rec.probability}) {
        EXPECT_EQ(std::set<int>(group->reds.begin(), group->reds.end()).size(), 4u);
        EXPECT_NE(group->blues[0], group->blues[1]);
        for (int f : group->reds) EXPECT_TRUE(f >= 1 && f <= 35);
        for (int b : group->blues) EXPECT_TRUE(b >= 1 && b <= 12);
    }
    // Hot back 1 is the most frequent back number of the newest 70 draws.
    const auto f70 = WindowCounts(real, 70);
    for (int b = 1; b <= 12; ++b)
        EXPECT_LE(f70[static_cast<size_t>(BackSlot(Dlt, b))],
                  f70[static_cast<size_t>(BackSlot(Dlt, rec.hot.blues[0]))]);
    for (int f = 1; f <= 35; ++f) EXPECT_LE(FrontOmission(real, f), FrontOmission(real, rec.omission.reds[0]));
}
