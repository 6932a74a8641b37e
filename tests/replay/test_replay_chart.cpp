// The replay chart's columns and bars, and the figures the dialog writes.

#include <gtest/gtest.h>

#include "replay/replay_chart.h"
#include "replay/replay_texts.h"

using namespace mirelk;

// Over any plot the columns follow one another without a gap, differ by at most
// a pixel, and the last ends at the plot's right edge; every pixel of the plot
// belongs to the column that covers it, and each bar stands inside its column.
TEST(ReplayChart, ColumnsSpreadOverTheWholePlot) {
    struct Case {
        int count, width;
    };
    // 100 draws over 596 pixels: whole-pixel columns of 5 left 96 pixels empty.
    const Case cases[] = {{100, 596}, {15, 596}, {10, 596}, {3000, 9000}, {1, 50}, {7, 27}, {500, 1499}, {7, 22}};
    for (const Case& c : cases) {
        const ReplayChartColumns columns{c.count, c.width};
        const int narrow = c.width / c.count;
        EXPECT_EQ(columns.ColumnLeft(0), 0);
        EXPECT_EQ(columns.ColumnRight(c.count - 1), c.width) << c.count << " over " << c.width;
        for (int i = 0; i < c.count; ++i) {
            const int left = columns.ColumnLeft(i), right = columns.ColumnRight(i);
            ASSERT_TRUE(right - left == narrow || right - left == narrow + 1) << i;
            for (int x = left; x < right; ++x) ASSERT_EQ(columns.ColumnAt(x), i) << x;
            ASSERT_GE(columns.BarLeft(i), left) << i;
            ASSERT_LE(columns.BarLeft(i) + columns.BarWidth(), right) << i;
        }
        EXPECT_EQ(columns.ColumnAt(-1), -1);
        EXPECT_EQ(columns.ColumnAt(c.width), -1);
    }
    // The newest bar is centred in the last column, at the right end.
    const ReplayChartColumns hundred{100, 596};
    EXPECT_EQ(hundred.BarWidth(), 3);
    EXPECT_EQ(hundred.ColumnLeft(99), 590);
    EXPECT_EQ(hundred.BarLeft(99), 591);
    EXPECT_EQ((ReplayChartColumns{0, 596}.ColumnAt(10)), -1);
}

TEST(ReplayChart, BarWidthsAndHeights) {
    struct Width {
        int count, width, bar;
    };
    const Width widths[] = {{15, 596, 24}, {30, 596, 12}, {100, 596, 3}, {3000, 9000, 2}, {1, 596, 24}, {10, 20, 2}};
    for (const Width& w : widths) EXPECT_EQ((ReplayChartColumns{w.count, w.width}.BarWidth()), w.bar) << w.count;

    struct Height {
        std::int64_t winnings, top;
        int height;
    };
    const Height heights[] = {
        {5'000'000, 5'000'000, 114},
        {200'000, 5'000'000, 5},
        {5, 5'000'000, 2},
        {0, 5'000'000, 0},
        {5, 0, 0},
        {1, 2, 57},
    };
    for (const Height& h : heights) EXPECT_EQ(ReplayBarHeight(h.winnings, h.top, 114), h.height) << h.winnings;
}

// The window groups its figures by thousands; the command line keeps them plain.
TEST(ReplayTexts, FiguresGroupedForTheWindowOnly) {
    ReplayResult result;
    result.tickets = 1'234'567;
    result.perDraw.resize(100);
    result.cost = 246'913'400;
    result.winnings = 61'245'005;
    result.returnPercent = 24.80443;
    using replay_texts::Figures;
    EXPECT_EQ(replay_texts::Summary(result),
              "投注 1234567 注，回测 100 期，花费 246913400 元，奖金 61245005 元，回报率 24.80%");
    EXPECT_EQ(replay_texts::Summary(result, Figures::Grouped),
              "投注 1,234,567 注，回测 100 期，花费 246,913,400 元，奖金 61,245,005 元，回报率 24.80%");
    const std::tuple<double, const char*, const char*> expected[] = {
        {0.011345, "0.0113", "0.0113"},
        {13418.90524, "13418.9052", "13,418.9052"},
        {201234567.125, "201234567.1250", "201,234,567.1250"},
    };
    for (const auto& [value, plain, grouped] : expected) {
        EXPECT_EQ(replay_texts::ExpectedText(value), plain);
        EXPECT_EQ(replay_texts::ExpectedText(value, Figures::Grouped), grouped);
    }
    EXPECT_EQ(replay_texts::FigureText(5'000'000, Figures::Grouped), "5,000,000");
    EXPECT_EQ(replay_texts::FigureText(5'000'000, Figures::Plain), "5000000");
    EXPECT_EQ(replay_texts::FigureText(999, Figures::Grouped), "999");
}
