// The charts' pixel arithmetic on the data analysis page's rectangle
// (117,11 398×289 dialog units: 176,18 to 773,488) and the trend page's
// (103,11 398×289: 155,18 to 752,488).

#include <gtest/gtest.h>

#include "core/chart_geometry.h"

using namespace mirelk;

namespace {
// The rectangle is 597 pixels wide (773 - 176) and 470 high (488 - 18); the histogram expectations
// divide these two figures.
constexpr ChartRect kAnalysisChart{176, 18, 773, 488};
constexpr ChartRect kTrendChart{155, 18, 752, 488};
}  // namespace

// The margins come out as 50 pixels on the left, 10 above, 5 on the right and 30 below.
TEST(ChartGeometry, RepaintAreaTakesInLabelsAndArrowheads) {
    EXPECT_EQ(ChartRepaintArea(kAnalysisChart), (ChartRect{126, 8, 778, 518}));
}

TEST(ChartGeometry, HistogramColumnsStepsAndBars) {
    // 597 / 7 is 85.28, cut to 85, so seven columns cover 595 pixels and leave two unused at the
    // right.
    EXPECT_EQ(HistogramColumnWidth(kAnalysisChart, 7), 85);
    EXPECT_EQ(HistogramColumnWidth(kAnalysisChart, 33), 18);
    EXPECT_EQ(HistogramStep(kAnalysisChart), 47);
    // A bar of N draws reaches the top, up to a pixel of rounding.
    for (int window : {10, 100, 110, 470, 3000})
        EXPECT_NEAR(HistogramBarTop(kAnalysisChart, window, window), 18, 1) << window;
    EXPECT_EQ(HistogramBarTop(kAnalysisChart, 0, 100), 488);
    EXPECT_EQ(HistogramBarTop(kAnalysisChart, 50, 100), 488 - 235);
    // Fewer draws than the window: the bars stay proportionally low.
    EXPECT_EQ(HistogramBarTop(kAnalysisChart, 10, 100), 488 - 47);
}

TEST(ChartGeometry, HistogramColumnUnderThePointer) {
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 176, 400), 0);
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 176 + 84, 488), 0);
    // A column owns its left edge but not its right one: offset 84 is still column 0, offset 85 is
    // already column 1.
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 176 + 85, 18), 1);
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 176 + 7 * 85 - 1, 300), 6);
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 176 + 7 * 85, 300), -1);  // the slack beyond the last column
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 175, 300), -1);
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 300, 17), -1);
    EXPECT_EQ(HistogramColumnAt(kAnalysisChart, 7, 300, 489), -1);
}

TEST(ChartGeometry, TrendTicksAndRows) {
    // 597 * 1 / 163 is 3.66, cut to 3. Adding up a truncated step of 3 would put tick 163 at 155 +
    // 489 = 644 instead of the right edge, so the rounding must happen per tick.
    EXPECT_EQ(TrendTickX(kTrendChart, 163, 1), 155 + 3);
    EXPECT_EQ(TrendTickX(kTrendChart, 163, 163), 752);
    EXPECT_EQ(TrendTickX(kTrendChart, 7, 1), 155 + 85);
    EXPECT_EQ(TrendGridY(kTrendChart, 30), 18);
    EXPECT_EQ(TrendGridY(kTrendChart, 1), 488 - 15);
    // Rows count down from the top while grid values count up from the bottom: row 0 shares its y
    // with grid value 30, row 29 with grid value 1.
    EXPECT_EQ(TrendRowY(kTrendChart, 0), 18);
    EXPECT_EQ(TrendRowY(kTrendChart, 29), 488 - 15);
}

TEST(ChartGeometry, TrendDotUnderThePointer) {
    Trend trend;
    trend.drawn = true;
    trend.ticks = 7;
    trend.points = {{0, 10, 0, 1}, {1, 11, 3, 4}};
    const int x1 = TrendTickX(kTrendChart, 7, 4), y1 = TrendRowY(kTrendChart, 1);
    EXPECT_EQ(TrendPointAt(kTrendChart, trend, x1, y1), 1);
    // The hit area is a square reaching 4 pixels each way. A circle that took in this corner,
    // about 5.7 pixels out, would also take in the miss at x1 + 5 below.
    EXPECT_EQ(TrendPointAt(kTrendChart, trend, x1 + 4, y1 - 4), 1);
    EXPECT_EQ(TrendPointAt(kTrendChart, trend, x1 + 5, y1), -1);
    EXPECT_EQ(TrendPointAt(kTrendChart, trend, TrendTickX(kTrendChart, 7, 1), 18), 0);
}
