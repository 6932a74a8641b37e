// The chart pages' engine: item orders, where values land, the histogram over
// the newest draws, the window rule, the 30-row trend and the tooltip texts.

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "core/chart_data.h"
#include "history_test_util.h"

using namespace mirelk;

namespace {
// Histogram items by their place on the data analysis page.
constexpr int kSumItem = 2;
constexpr int kTailSumItem = 3;
constexpr int kMaxNumberItem = 4;
constexpr int kMinGapItem = 10;
constexpr int kAcItem = 11;
constexpr int kRedFrequencyItem = 19;
// The zone ratio is item 20 here but item 19 on the trend page, so an item number means something
// only together with its page.
constexpr int kHistogramZoneItem = 20;
// Trend items differ in their last two places.
constexpr int kTrendZoneItem = 19;
// On the trend page the red frequency has no chart, because a draw has six reds and not one value
// to mark.
constexpr int kTrendHiddenItem = 20;

// Four draws whose sums are known: 21, 183, 115 and 74 (oldest first).
DrawHistory KnownSums() {
    DrawHistory h;
    h.Append("2020001", "01 02 03 04 05 06|01");
    h.Append("2020002", "28 29 30 31 32 33|02");
    h.Append("2020003", "05 10 15 20 32 33|03");
    h.Append("2020004", "03 05 06 07 20 33|04");
    return h;
}

DrawHistory RealHistory() {
    DrawHistory h;
    h.LoadText(mirelk::testing::RealHistoryText());
    return h;
}

// Adds up all columns. For an item with one value per draw this is the number of draws that found
// a column; for the red frequency it is six times the draws.
int Total(const Histogram& histogram) { return std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0); }
}  // namespace

TEST(ChartItems, TheTwoPagesOrderTheirLastTwoItemsDifferently) {
    const auto& histogram = HistogramItems();
    const auto& trend = TrendItems();
    // The first 19 items stand in the order of the condition table on both pages, so item and
    // condition number agree. That ends at item 19, where the histogram puts the red frequency.
    for (int i = 0; i < 19; ++i) {
        const auto index = static_cast<size_t>(i);
        EXPECT_EQ(histogram[index].subject, ChartSubject::Condition);
        EXPECT_EQ(histogram[index].condition, KindAt(i));
        EXPECT_EQ(histogram[index].caption, Info(KindAt(i)).chartLabel);
        EXPECT_EQ(trend[index].condition, KindAt(i));
        EXPECT_EQ(trend[index].caption, histogram[index].caption);
    }
    EXPECT_EQ(histogram[19].subject, ChartSubject::RedFrequency);
    EXPECT_EQ(histogram[19].caption, "红球频率");
    EXPECT_EQ(histogram[20].condition, ConditionKind::ZoneRatio);
    EXPECT_EQ(histogram[20].caption, "三区比值");
    EXPECT_EQ(trend[19].condition, ConditionKind::ZoneRatio);
    EXPECT_EQ(trend[19].caption, "三区比值");
    EXPECT_EQ(trend[20].subject, ChartSubject::Nothing);
    EXPECT_EQ(trend[20].caption, "红球频率（无法画走势）");
}

TEST(ChartItems, ColumnAndTickCounts) {
    // Most items have one column per value. The sum is grouped by ten, 21 to 190 in 17 columns,
    // and the tail sum by five, 3 to 52 in 10 columns. Item 19 has one column per red and item 20
    // one per zone code.
    const int columns[kChartItemCount] = {7, 7, 17, 10, 28, 28, 7,  7, 28, 28, 6, 17, 7, 4,
                                          7, 7, 7,  7,  7,  33, 28, 7, 7,  7,  7, 7,  10};
    // The trend does not group: the sum has a tick for each value from 21 to 183, which is 163,
    // and the tail sum for 3 to 51, which is 49. Item 20 has none, as it cannot be drawn.
    const int ticks[kChartItemCount] = {7, 7, 163, 49, 28, 28, 7, 7, 28, 28, 6, 17, 7, 4,
                                        7, 7, 7,   7,  7,  28, 0, 7, 7,  7,  7, 7,  10};
    for (int item = 0; item < kChartItemCount; ++item) {
        EXPECT_EQ(HistogramColumnCount(item), columns[item]) << item;
        EXPECT_EQ(TrendTickCount(item), ticks[item]) << item;
    }
    // An item number past either end gives 0 instead of reading outside the table.
    EXPECT_EQ(HistogramColumnCount(kChartItemCount), 0);
    EXPECT_EQ(TrendTickCount(-1), 0);
}

TEST(ChartItems, ValuesFallInTheirColumns) {
    // Columns count from 0. A sum goes to (value - 21) / 10, so 30 is in column 0, 31 in column 1
    // and 183 in column 16. A value outside the columns gives -1, except for the zone ratio, whose
    // unknown codes are put in the last column.
    struct Case {
        int item, value, column;
    } const cases[] = {
        {kSumItem, 21, 0},
        {kSumItem, 30, 0},
        {kSumItem, 31, 1},
        {kSumItem, 183, 16},
        {kSumItem, 190, 16},
        {kSumItem, 191, -1},
        {kSumItem, 20, -1},
        {kTailSumItem, 3, 0},
        {kTailSumItem, 7, 0},
        {kTailSumItem, 8, 1},
        {kTailSumItem, 52, 9},
        {kTailSumItem, 53, -1},
        {kTailSumItem, 2, -1},
        {0, 0, 0},
        {0, 6, 6},
        {kMaxNumberItem, 6, 0},
        {kMaxNumberItem, 33, 27},
        {5, 1, 0},
        {8, 5, 0},
        {9, 1, 0},
        {kMinGapItem, 1, 0},
        {kMinGapItem, 6, 5},
        {kAcItem, 16, 16},
        {13, 3, 3},
        {kRedFrequencyItem, 1, 0},
        {kRedFrequencyItem, 33, 32},
        {kHistogramZoneItem, 6, 0},
        {kHistogramZoneItem, 222, 15},
        {kHistogramZoneItem, 600, 27},
        // A code that is not one of the 28 counts in the last column.
        {kHistogramZoneItem, 700, 27},
        {kHistogramZoneItem, 7, 27},
    };
    for (const Case& c : cases) EXPECT_EQ(HistogramColumnOf(c.item, c.value), c.column) << c.item << " " << c.value;
}

TEST(ChartItems, ColumnLabels) {
    // A grouped column shows its first and last value: sum column 7 starts at 21 + 70, hence
    // "91-100". Zone codes keep their leading zeros, and a column that does not exist gives an
    // empty text.
    struct Case {
        int item, column;
        const char* label;
    } const cases[] = {
        {kSumItem, 0, "21-30"},
        {kSumItem, 7, "91-100"},
        {kSumItem, 16, "181-190"},
        {kTailSumItem, 0, "3-7"},
        {kTailSumItem, 9, "48-52"},
        {kMaxNumberItem, 0, "6"},
        {kMaxNumberItem, 27, "33"},
        {kAcItem, 16, "16"},
        {kRedFrequencyItem, 32, "33"},
        {kHistogramZoneItem, 0, "006"},
        {kHistogramZoneItem, 1, "015"},
        {kHistogramZoneItem, 27, "600"},
        {kSumItem, 17, ""},
        {0, -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HistogramColumnLabel(c.item, c.column), c.label) << c.item << " " << c.column;
}

TEST(ChartItems, ValuesFallOnTheirTicks) {
    // Ticks count from 1, unlike the columns, and 0 means there is no place on the axis. Usually
    // the tick is value - lowest + 1, so sum 183 is at 183 - 21 + 1 = 163. An unknown zone code
    // goes to the last tick here too.
    struct Case {
        int item, value, tick;
    } const cases[] = {
        {kSumItem, 21, 1},
        {kSumItem, 183, 163},
        {kTailSumItem, 3, 1},
        {kTailSumItem, 51, 49},
        {0, 0, 1},
        {0, 6, 7},
        {kMaxNumberItem, 6, 1},
        {kMaxNumberItem, 33, 28},
        // The value itself is the tick for the minimum and the two gaps.
        {5, 1, 1},
        {9, 1, 1},
        {kMinGapItem, 1, 1},
        {kMinGapItem, 6, 6},
        {8, 5, 1},
        {kAcItem, 0, 1},
        {kTrendZoneItem, 6, 1},
        {kTrendZoneItem, 600, 28},
        {kTrendZoneItem, 700, 28},
        {kTrendHiddenItem, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TrendTickOf(c.item, c.value), c.tick) << c.item << " " << c.value;
}

TEST(ChartItems, OnlyTheListedTicksAreLabelled) {
    // The long axes would be crowded with a label at every tick. The sum shows round tens, with
    // tick 10 standing for 30, and the tail sum steps such as 7 and 47; neither labels its first
    // or last tick. Short axes label their ends as well.
    struct Case {
        int item, tick;
        const char* label;
    } const cases[] = {
        {kSumItem, 10, "30"},
        {kSumItem, 160, "180"},
        {kSumItem, 9, ""},
        {kSumItem, 1, ""},
        {kSumItem, 163, ""},
        {kTailSumItem, 5, "7"},
        {kTailSumItem, 45, "47"},
        {kTailSumItem, 4, ""},
        {kTailSumItem, 49, ""},
        {0, 1, "0"},
        {0, 7, "6"},
        {kMaxNumberItem, 1, "6"},
        {kMinGapItem, 6, "6"},
        {kTrendZoneItem, 1, "006"},
        {kTrendZoneItem, 28, "600"},
        {0, 0, ""},
        {0, 8, ""},
        {kTrendHiddenItem, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TrendTickLabel(c.item, c.tick), c.label) << c.item << " " << c.tick;
}

TEST(HistogramWindow, AWindowAboveTheDrawsMovesToTheSmallestEntryAboveThem) {
    // Entry e stands for a window of 10 x (e + 1) draws, so 9 is 100 and 299 is 3000. With 100
    // draws, entry 19 (200) moves down to entry 10 (110), the first window above 100 and not equal
    // to it.
    struct Case {
        int entry, draws, fitted;
    } const cases[] = {
        {9, 95, 9},                          // 95 draws: 100
        {19, 100, 10},                       // 100 draws with 200 chosen: 110
        {9, 100, 9},                         // a window equal to the draws stays
        {0, 0, 0},                           // empty history: 10
        {299, 2995, 299}, {299, 3530, 299},  // 3000 draws or more: never moved
        {5, 3530, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitHistogramWindowEntry(c.entry, c.draws), c.fitted) << c.entry << " " << c.draws;
    EXPECT_EQ(HistogramWindowOf(kHistogramDefaultWindowEntry), 100);
    EXPECT_EQ(HistogramWindowOf(kHistogramWindowEntries - 1), 3000);
}

TEST(Histogram, CountsTheNewestDrawsIntoTheirColumns) {
    const DrawHistory history = KnownSums();
    // The window keeps the size that was asked for, while examined tells how many draws there
    // really were to look at.
    const Histogram all = ComputeHistogram(history, kSumItem, 100);
    EXPECT_EQ(all.window, 100);
    EXPECT_EQ(all.examined, 4);
    EXPECT_EQ(all.counted, 4);
    std::vector<int> expected(17, 0);
    // With (sum - 21) / 10, 115 falls in column 94 / 10 = 9 and 74 in column 53 / 10 = 5.
    expected[0] = expected[16] = expected[9] = expected[5] = 1;  // 21, 183, 115, 74
    EXPECT_EQ(all.counts, expected);

    // A window of two takes only the two newest draws (115 and 74).
    const Histogram newest = ComputeHistogram(history, kSumItem, 2);
    EXPECT_EQ(newest.examined, 2);
    std::vector<int> two(17, 0);
    two[9] = two[5] = 1;
    EXPECT_EQ(newest.counts, two);

    // Each draw adds one to each of its six reds: 33 is in three of them.
    const Histogram reds = ComputeHistogram(history, kRedFrequencyItem, 100);
    // Four draws with six reds each give 24 marks, so this item's total is not the number of
    // draws.
    EXPECT_EQ(Total(reds), 6 * 4);
    EXPECT_EQ(reds.counts[32], 3);
    // Red 1 appears in the oldest draw alone.
    EXPECT_EQ(reds.counts[0], 1);
}

TEST(Histogram, CountersSumToTheDrawsCountedOnTheRealHistory) {
    const DrawHistory history = RealHistory();
    for (int window : {10, 100, 3000}) {
        for (int item = 0; item < kChartItemCount; ++item) {
            const Histogram h = ComputeHistogram(history, item, window);
            EXPECT_EQ(h.examined, window);
            // This holds only if each draw in the window is valid and its value has a column. A
            // value that got -1 would make the total smaller than the window.
            EXPECT_EQ(Total(h), item == kRedFrequencyItem ? 6 * window : window) << item << " " << window;
        }
    }
    // The AC value never exceeds 10, so its last six columns stay empty.
    const Histogram ac = ComputeHistogram(history, kAcItem, 3000);
    for (int column = 11; column < 17; ++column) EXPECT_EQ(ac.counts[static_cast<size_t>(column)], 0);
}

TEST(Histogram, SkipsEntriesThatBreakTheLineRule) {
    DrawHistory history = KnownSums();
    // Append takes these lines although they break the rule. They use up places in the window, and
    // it is the histogram that leaves them out.
    history.Append("2020005", "01 01 02 03 04 05|01");  // a repeated red
    history.Append("2020006", "01 02 03 04 05 40|01");  // a red beyond 33
    const Histogram h = ComputeHistogram(history, kRedFrequencyItem, 5);
    EXPECT_EQ(h.examined, 5);
    // The window of 5 reaches back over two bad entries and three good ones. It is not stretched
    // to find five good draws, so the oldest draw stays outside.
    EXPECT_EQ(h.counted, 3);
    EXPECT_EQ(Total(h), 6 * 3);
    EXPECT_EQ(h.counts[0], 0);  // red 1 only in the bad entries and the oldest draw, which is outside
}

TEST(Histogram, EmptyHistoryGivesZeroCounters) {
    const Histogram h = ComputeHistogram(DrawHistory{}, kHistogramZoneItem, 100);
    // The columns exist even without draws, so a caller can index them by column number as usual.
    EXPECT_EQ(h.counts, std::vector<int>(28, 0));
    EXPECT_EQ(h.examined, 0);
    // With no draws counted the share has to be given as 0.0% without dividing by zero.
    EXPECT_EQ(HistogramColumnTip(h, kHistogramZoneItem, 0), "三区比值 006：0 期，0.0%");
}

TEST(Histogram, ScaleLabelsRunToTheWindow) {
    EXPECT_EQ(HistogramScaleValue(100, 1), 10);
    EXPECT_EQ(HistogramScaleValue(100, 10), 100);
    EXPECT_EQ(HistogramScaleValue(2990, 10), 2990);
    // 15 / 10 is cut to 1 before the multiplication, so the top label is 10 and stays below the
    // window of 15.
    EXPECT_EQ(HistogramScaleValue(15, 10), 10);  // k · (N / 10), integer
}

TEST(Histogram, ColumnTipNamesRangeCountAndShare) {
    const DrawHistory history = KnownSums();
    const Histogram h = ComputeHistogram(history, kSumItem, 100);
    // Column 9 holds the sum 115, one of four draws.
    EXPECT_EQ(HistogramColumnTip(h, kSumItem, 9), "号码和值 111-120：1 期，25.0%");
    EXPECT_EQ(HistogramColumnTip(h, kSumItem, 1), "号码和值 31-40：0 期，0.0%");
    // The share is taken of the draws and not of the 24 reds: red 33 is in 3 of 4 draws, hence
    // 75.0%.
    EXPECT_EQ(HistogramColumnTip(ComputeHistogram(history, kRedFrequencyItem, 100), kRedFrequencyItem, 32),
              "红球频率 33：3 期，75.0%");
    EXPECT_EQ(HistogramColumnTip(h, kSumItem, 17), "");
}

TEST(Trend, TheTrackbarRangeEndsAtTheNewestThirty) {
    // The last start row is the number of draws less 30, but not below 0, so with up to 30 draws
    // there is one position. 31 draws give 1.
    EXPECT_EQ(TrendLastFirstRow(0), 0);
    EXPECT_EQ(TrendLastFirstRow(29), 0);
    EXPECT_EQ(TrendLastFirstRow(30), 0);
    EXPECT_EQ(TrendLastFirstRow(31), 1);
    EXPECT_EQ(TrendLastFirstRow(3530), 3500);
}

TEST(Trend, RowsRunFromTheFirstRowDownToNewerDraws) {
    const DrawHistory history = RealHistory();
    const int newestFirst = TrendLastFirstRow(history.Count());
    const Trend newest = ComputeTrend(history, kSumItem, newestFirst);
    ASSERT_TRUE(newest.drawn);
    EXPECT_EQ(newest.ticks, 163);
    // The first row is the oldest of the thirty and row 29 the newest, so time runs downwards.
    EXPECT_EQ(newest.issues[0], history.IssueText(newestFirst));
    EXPECT_EQ(newest.issues[29], history.IssueText(history.Count() - 1));
    ASSERT_EQ(newest.points.size(), 30u);
    for (int row = 0; row < kTrendRows; ++row) {
        const TrendPoint& p = newest.points[static_cast<size_t>(row)];
        EXPECT_EQ(p.row, row);
        EXPECT_EQ(p.draw, newestFirst + row);
        EXPECT_EQ(p.value, ComputeSum(history.NumbersAt(p.draw).reds));
        // Value - 21 + 1, since the sum's ticks start at 1 for the lowest sum, 21.
        EXPECT_EQ(p.tick, p.value - 20);
    }
    const Trend oldest = ComputeTrend(history, kSumItem, 0);
    EXPECT_EQ(oldest.issues[0], "2003001");
    // Starting at row 0 shows the other end of the history, with the first issue and its sum of
    // 100.
    EXPECT_EQ(oldest.points[0].value, 10 + 11 + 12 + 13 + 26 + 28);
}

TEST(Trend, RowsPastTheNewestDrawKeepEmptyLabelsAndNoDots) {
    const DrawHistory history = KnownSums();
    // Starting at the second of four draws leaves three rows to fill. Rows from 3 on have an empty
    // label, and points holds just the three dots, not thirty.
    const Trend t = ComputeTrend(history, kSumItem, 1);
    ASSERT_TRUE(t.drawn);
    EXPECT_EQ(t.issues[0], "2020002");
    EXPECT_EQ(t.issues[2], "2020004");
    EXPECT_EQ(t.issues[3], "");
    ASSERT_EQ(t.points.size(), 3u);
    EXPECT_EQ(t.points[0].tick, 163);
    EXPECT_EQ(t.points[2].row, 2);
}

TEST(Trend, NothingButAxesForTheHiddenItemOrAFirstRowOutsideTheHistory) {
    const DrawHistory history = KnownSums();
    EXPECT_FALSE(ComputeTrend(history, kTrendHiddenItem, 0).drawn);
    // Four draws have the indexes 0 to 3, so 4 is the first one outside. Row 3, checked last, is
    // the newest draw and is drawn although just one row is filled.
    EXPECT_FALSE(ComputeTrend(history, kSumItem, 4).drawn);
    EXPECT_FALSE(ComputeTrend(history, kSumItem, -1).drawn);
    EXPECT_FALSE(ComputeTrend(DrawHistory{}, kSumItem, 0).drawn);
    EXPECT_TRUE(ComputeTrend(history, kSumItem, 3).drawn);
}

TEST(Trend, AnEntryThatBreaksTheLineRuleKeepsItsLabelButHasNoDot) {
    DrawHistory history = KnownSums();
    history.Append("2020005", "01 02 03 04 05 05|01");
    history.Append("2020006", "01 02 03 04 05 07|01");
    // From draw 2 the rows are 2020003, 2020004, the bad 2020005 and 2020006.
    const Trend t = ComputeTrend(history, kTrendZoneItem, 2);
    EXPECT_EQ(t.issues[2], "2020005");
    ASSERT_EQ(t.points.size(), 3u);
    EXPECT_EQ(t.points[1].row, 1);
    // A place in points is not a row number: the bad entry at row 2 is skipped, so the third dot
    // belongs to row 3. Code that needs the row must read it from the point.
    EXPECT_EQ(t.points[2].row, 3);
    // All six reds of 2020006 are in the first zone, which gives code 600, the last of the 28.
    EXPECT_EQ(t.points[2].value, 600);
    EXPECT_EQ(t.points[2].tick, 28);
}

TEST(Trend, DotTipNamesIssueNumbersAndValue) {
    const DrawHistory history = KnownSums();
    const Trend sums = ComputeTrend(history, kSumItem, 0);
    // The tip takes the issue and numbers from the history through the point's draw index, so it
    // needs the same history and item that the trend was made with.
    EXPECT_EQ(TrendPointTip(history, kSumItem, sums.points[3]), "2020004期  03 05 06 07 20 33|04  号码和值：74");
    const Trend zones = ComputeTrend(history, kTrendZoneItem, 0);
    EXPECT_EQ(TrendPointTip(history, kTrendZoneItem, zones.points[2]),
              "2020003期  05 10 15 20 32 33|03  三区比值：222");
    // The point itself is valid; the empty text comes from the item, which has no trend.
    EXPECT_EQ(TrendPointTip(history, kTrendHiddenItem, zones.points[2]), "");
}
