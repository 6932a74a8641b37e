// The data analysis histogram of 大乐透: its items, columns and counts.

#include <gtest/gtest.h>

#include <string>

#include "core/chart_dlt.h"
#include "history_test_util.h"

using namespace mirelk;

namespace {
// The index comes from the captions, so the tests hold no fixed item numbers. An unknown caption
// gives -1, and DltHistogramColumnCount answers 0 for that, so a wrong caption fails the column
// checks.
int ItemOf(std::string_view caption) {
    for (int i = 0; i < DltHistogramItemCount(); ++i)
        if (DltHistogramItems()[static_cast<size_t>(i)].caption == caption) return i;
    return -1;
}

// Joins the lines with CRLF and loads them as one text. The load is checked with EXPECT because
// gtest's ASSERT macros cannot be used in a function that returns a value; after a failure the
// calling test goes on with whatever was loaded.
DrawHistory Draws(std::initializer_list<const char*> lines) {
    DrawHistory history(Dlt);
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    EXPECT_TRUE(history.LoadText(text).Whole());
    return history;
}
}  // namespace

TEST(DltHistogram, ItemsAndColumnsFollowTheGamesDomains) {
    // The 2 stands for the frequency items of the front and back zones, which have no counterpart
    // among the conditions.
    ASSERT_EQ(DltHistogramItemCount(), kConditionCount + 2 + kBackConditionCount);
    const int frontFrequency = ItemOf("前区频率");
    const int backFrequency = ItemOf("后区频率");
    ASSERT_EQ(backFrequency, frontFrequency + 1);
    EXPECT_EQ(DltHistogramColumnCount(frontFrequency), 35);
    EXPECT_EQ(DltHistogramColumnLabel(frontFrequency, 34), "35");
    EXPECT_EQ(DltHistogramColumnCount(backFrequency), 12);

    // Columns are ten sums wide and start at 11, so 15 falls in (15 - 11) / 10 = 0 and 165 in (165
    // - 11) / 10 = 15.
    const int sum = ItemOf("号码和值");
    EXPECT_EQ(DltHistogramColumnCount(sum), 16);  // 11-20 … 161-170 hold 15..165
    EXPECT_EQ(DltHistogramColumnLabel(sum, 0), "11-20");
    EXPECT_EQ(DltHistogramColumnLabel(sum, 15), "161-170");
    EXPECT_EQ(DltHistogramColumnOf(sum, 15), 0);
    EXPECT_EQ(DltHistogramColumnOf(sum, 165), 15);

    // Five fronts split over three zones in C(7,2) = 21 ways, one column each, with the codes
    // ascending.
    const int zones = ItemOf("三区比值");
    ASSERT_GE(zones, 0);
    EXPECT_EQ(DltHistogramColumnCount(zones), 21);
    EXPECT_EQ(DltHistogramColumnLabel(zones, 0), "005");
    EXPECT_EQ(DltHistogramColumnLabel(zones, 20), "500");

    const int odd = ItemOf("奇数个数");
    EXPECT_EQ(DltHistogramColumnCount(odd), 6);  // 0..5 of five fronts
    // The smallest pair is 1+2 = 3 and the largest 11+12 = 23, with one column for each sum.
    const int backSum = ItemOf("后区和值");
    EXPECT_EQ(DltHistogramColumnCount(backSum), 21);  // 3..23
    EXPECT_EQ(DltHistogramColumnLabel(backSum, 0), "3");
    EXPECT_EQ(DltHistogramColumnCount(ItemOf("后区大号")), 3);
    // Every column of every item has its label, and none past the last.
    for (int item = 0; item < DltHistogramItemCount(); ++item) {
        const int columns = DltHistogramColumnCount(item);
        ASSERT_GT(columns, 0) << item;
        for (int c = 0; c < columns; ++c) EXPECT_FALSE(DltHistogramColumnLabel(item, c).empty()) << item << ' ' << c;
        EXPECT_TRUE(DltHistogramColumnLabel(item, columns).empty());
    }
    // An item index just outside the list at either end yields no columns.
    EXPECT_EQ(DltHistogramColumnCount(-1), 0);
    EXPECT_EQ(DltHistogramColumnCount(DltHistogramItemCount()), 0);
}

TEST(DltHistogram, CountsOfRealDraws) {
    // Three draws of 2007 and one that breaks the rule, which is skipped.
    DrawHistory history =
        Draws({"07001:22 24 29 31 35|04 11", "07002:04 12 13 17 20|05 09", "07003:01 02 04 06 35|01 12"});
    // Front 36 lies beyond 35. The draw is appended separately because Draws expects its whole
    // text to load.
    history.Append("07004", "01 02 03 04 36|01 02");
    const Histogram fronts = ComputeDltHistogram(history, ItemOf("前区频率"), 100);
    EXPECT_EQ(fronts.examined, 4);
    EXPECT_EQ(fronts.counted, 3);
    EXPECT_EQ(fronts.counts[35 - 1], 2);
    EXPECT_EQ(fronts.counts[4 - 1], 2);
    // Front 3 occurs only in 07004, so the zero shows that a skipped draw adds none of its
    // numbers.
    EXPECT_EQ(fronts.counts[3 - 1], 0);
    int all = 0;
    for (int c : fronts.counts) all += c;
    // Three counted draws with five fronts each.
    EXPECT_EQ(all, 15);

    // The window is taken before broken draws are skipped, so 07004 uses up one of its two places.
    // Its back 01 is not counted either, otherwise counts[0] would be 2.
    const Histogram backs = ComputeDltHistogram(history, ItemOf("后区频率"), 2);
    EXPECT_EQ(backs.examined, 2);  // the newest two: 07004 (skipped) and 07003
    EXPECT_EQ(backs.counts[0], 1);
    EXPECT_EQ(backs.counts[11], 1);

    const int backSum = ItemOf("后区和值");
    const Histogram sums = ComputeDltHistogram(history, backSum, 100);
    EXPECT_EQ(sums.counts[static_cast<size_t>(DltHistogramColumnOf(backSum, 15))], 1);  // 04+11
    EXPECT_EQ(sums.counts[static_cast<size_t>(DltHistogramColumnOf(backSum, 14))], 1);  // 05+09
    EXPECT_EQ(sums.counts[static_cast<size_t>(DltHistogramColumnOf(backSum, 13))], 1);  // 01+12
    // The share is taken of the counted draws, 1 of 3; of the four examined it would be 25.0%.
    EXPECT_EQ(DltHistogramColumnTip(sums, backSum, DltHistogramColumnOf(backSum, 15)), "后区和值 15：1 期，33.3%");

    // Big fronts are 18..35: 07001 holds five, 07002 and 07003 one each.
    const int big = ItemOf("大号个数");
    const Histogram bigs = ComputeDltHistogram(history, big, 100);
    EXPECT_EQ(bigs.counts[5], 1);
    EXPECT_EQ(bigs.counts[1], 2);
    EXPECT_EQ(bigs.counts[0], 0);
    // Zones 01-12, 13-24, 25-35: 07001 is 0+2+3 = 023.
    const int zones = ItemOf("三区比值");
    const Histogram ratios = ComputeDltHistogram(history, zones, 100);
    // The ratio is passed as the plain number 23 for the label 023. Written with its leading zero
    // it would be an octal literal, 19.
    EXPECT_EQ(ratios.counts[static_cast<size_t>(DltHistogramColumnOf(zones, 23))], 1);
}

// Over the real history every draw of every item lands in a column: no value of
// 大乐透 falls outside the columns the page draws.
TEST(DltHistogram, EveryRealDrawHasItsColumn) {
    DrawHistory history(Dlt);
    ASSERT_TRUE(history.LoadText(mirelk::testing::RealDltHistoryText()).Whole());
    ASSERT_EQ(history.Count(), 2950);
    for (int item = 0; item < DltHistogramItemCount(); ++item) {
        // The window of 3000 exceeds the 2950 draws, so it reaches the oldest one.
        const Histogram histogram = ComputeDltHistogram(history, item, 3000);
        int all = 0;
        for (int c : histogram.counts) all += c;
        const DltChartSubject subject = DltHistogramItems()[static_cast<size_t>(item)].subject;
        // A frequency item counts every ball of its zone, the other items one value per draw. With
        // all 2950 draws counted, the front frequencies must add up to 14750; a value without a
        // column would leave the total short.
        const int perDraw = subject == DltChartSubject::FrontFrequency  ? 5
                            : subject == DltChartSubject::BackFrequency ? 2
                                                                        : 1;
        EXPECT_EQ(histogram.examined, 2950);
        EXPECT_EQ(all, histogram.counted * perDraw) << DltHistogramItems()[static_cast<size_t>(item)].caption;
        // Only a previous-draw condition leaves the oldest draw out.
        EXPECT_GE(histogram.counted, 2949) << item;
    }
}

TEST(DltTrend, TicksLabelsAndPointsOfRealDraws) {
    // The trend has its own item list without the two frequency items, so an index from ItemOf
    // must not be used here.
    const auto itemOf = [](std::string_view caption) {
        for (int i = 0; i < DltTrendItemCount(); ++i)
            if (DltTrendItems()[static_cast<size_t>(i)].caption == caption) return i;
        return -1;
    };
    ASSERT_EQ(DltTrendItemCount(), kConditionCount + kBackConditionCount);
    const int sum = itemOf("号码和值");
    // Ticks count from 1, so a sum sits at sum - 15 + 1: 20 is at tick 6 and carries its label,
    // while the end ticks for 15 and 165 stay blank.
    EXPECT_EQ(DltTrendTickCount(sum), 151);  // 15..165
    EXPECT_EQ(DltTrendTickOf(sum, 15), 1);
    EXPECT_EQ(DltTrendTickLabel(sum, 1), "");
    EXPECT_EQ(DltTrendTickLabel(sum, 6), "20");
    EXPECT_EQ(DltTrendTickLabel(sum, 151), "");
    const int zones = itemOf("三区比值");
    EXPECT_EQ(DltTrendTickCount(zones), 21);
    EXPECT_EQ(DltTrendTickOf(zones, 23), 3);  // 005 014 023
    EXPECT_EQ(DltTrendTickLabel(zones, 3), "023");
    // Two different back numbers of 1..12 lie 1 to 11 apart.
    const int backSpan = itemOf("后区跨度");
    EXPECT_EQ(DltTrendTickCount(backSpan), 11);
    EXPECT_EQ(DltTrendTickLabel(backSpan, 1), "1");
    EXPECT_EQ(DltTrendTickCount(DltTrendItemCount()), 0);

    DrawHistory history(Dlt);
    ASSERT_TRUE(history.LoadText(mirelk::testing::RealDltHistoryText()).Whole());
    const int backSum = itemOf("后区和值");
    // The third argument is the index of the first row's draw, counted from the oldest. Starting
    // kTrendRows before the end gives a full page that closes with the newest draw.
    const Trend newest = ComputeDltTrend(history, backSum, history.Count() - kTrendRows);
    ASSERT_TRUE(newest.drawn);
    ASSERT_EQ(newest.points.size(), size_t{kTrendRows});
    const TrendPoint& last = newest.points.back();
    EXPECT_EQ(newest.issues[kTrendRows - 1], "26132");
    // 26132: 02 09 16 26 35|06 11.
    EXPECT_EQ(last.value, 17);
    // Back sums start at 3 on tick 1, so 17 sits on tick 15.
    EXPECT_EQ(last.tick, 17 - 3 + 1);
    EXPECT_EQ(DltTrendPointTip(history, backSum, last), "26132期  02 09 16 26 35|06 11  后区和值：17");
    // Every draw of every item has its tick; only a previous-draw condition
    // leaves out the oldest draw.
    for (int item = 0; item < DltTrendItemCount(); ++item)
        for (int first = 0; first < history.Count(); first += kTrendRows) {
            const Trend trend = ComputeDltTrend(history, item, first);
            // The last page holds only the draws that remain, which may be fewer than kTrendRows.
            const size_t rows = static_cast<size_t>(std::min(kTrendRows, history.Count() - first));
            // The kind is looked up among the front conditions only after the subject has
            // confirmed that it is one; the order of the && keeps a back item's kind out of
            // KindAt.
            const bool previous =
                DltTrendItems()[static_cast<size_t>(item)].subject == DltChartSubject::FrontCondition &&
                Info(KindAt(DltTrendItems()[static_cast<size_t>(item)].kind)).needsPrevious;
            // Only the page starting at 0 loses a point. The first draw of a later page still has
            // its previous draw, on the page before.
            EXPECT_EQ(trend.points.size(), rows - (previous && first == 0 ? 1 : 0)) << item << ' ' << first;
        }
}
