#pragma once
// The items of the two chart pages in their radio-button orders, and where each
// value of an item lands: a histogram column on the data analysis page, a tick
// of the horizontal axis on the trend page, with the labels both pages print.

#include <array>
#include <string>
#include <string_view>

#include "core/conditions.h"

namespace mirelk {

// Every condition and the red-ball frequency. The first kRadioChartItemCount
// items are the pages' radio buttons (today's twenty conditions and the
// frequency); the appended conditions follow, in ConditionKind order, and the
// pages offer them in a drop-down.
inline constexpr int kChartItemCount = kConditionCount + 1;
inline constexpr int kRadioChartItemCount = kScoredConditionCount + 1;

// What one radio button of a chart page stands for.
enum class ChartSubject {
    Condition,     // one of the red-ball conditions
    RedFrequency,  // how often each red number was drawn (histogram only)
    Nothing,       // the trend page's hidden item: only the axes are drawn
};

struct ChartItem {
    ChartSubject subject;
    ConditionKind condition;  // meaningful when subject is Condition
    std::string_view caption;
};

inline constexpr std::string_view kRedFrequencyCaption = "红球频率";
inline constexpr std::string_view kTrendHiddenCaption = "红球频率（无法画走势）";

// Data analysis page: the conditions 1..19, "红球频率", "三区比值", then the
// appended conditions.
const std::array<ChartItem, kChartItemCount>& HistogramItems();
// Trend page: the conditions 1..20 in order, the hidden "红球频率（无法画走势）",
// then the appended conditions.
const std::array<ChartItem, kChartItemCount>& TrendItems();

// ---- Histogram columns (data analysis page). Items outside 0..kChartItemCount-1 have no columns.

int HistogramColumnCount(int item);
// Column of a condition value: -1 when it maps outside the columns (a sum or tail
// sum beyond the last range). A zone code not in the table goes to the last
// column. RedFrequency has no values; its column of red r is r - 1.
int HistogramColumnOf(int item, int value);
// "%d" for plain values, "%d-%d" for the sum and tail-sum ranges, "%03d" for the
// zone codes; empty for a column that does not exist.
std::string HistogramColumnLabel(int item, int column);

// ---- Trend ticks (trend page). Ticks are numbered 1..TrendTickCount from the left.

// 0 for the hidden item (and for items outside 0..kChartItemCount-1).
int TrendTickCount(int item);
// The tick a condition value is plotted on. A zone code not in the table goes to
// the last tick.
int TrendTickOf(int item, int value);
// The label under tick k: every tick of the small items; on the sum every tenth
// tick (30, 40, …, 180) and on the tail sum every fifth (7, 12, …, 47). Empty for an
// unlabelled tick; a labelled tick also gets a vertical grid line.
std::string TrendTickLabel(int item, int tick);

// The value as the charts print it: "%03d" for zone codes, "%d" otherwise.
std::string ConditionValueText(ConditionKind kind, int value);

}  // namespace mirelk
