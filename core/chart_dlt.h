#pragma once
// The data analysis page's histogram for 大乐透: its 26 front conditions (in
// the 双色球 page's order, computed with 大乐透's big line, zones and AC
// offset), the front and back frequencies, and its four back conditions. The
// columns follow 大乐透's domains: every value of a small condition, ranges of
// ten for the sum and of five for the tail sum (as on the 双色球 page), the 21
// zone codes. Entries that break 大乐透's line rule are skipped.

#include <string>
#include <string_view>
#include <vector>

#include "core/chart_data.h"
#include "core/game_conditions.h"
#include "core/history.h"

namespace mirelk {

enum class DltChartSubject { FrontCondition, FrontFrequency, BackFrequency, BackCondition };

struct DltChartItem {
    DltChartSubject subject;
    int kind;  // a ConditionKind or BackConditionKind index, for the conditions
    std::string_view caption;
};

inline constexpr std::string_view kFrontFrequencyCaption = "前区频率";
inline constexpr std::string_view kBackFrequencyCaption = "后区频率";

// The front conditions in HistogramItems' order, 前区频率, 后区频率, then
// 后区和值, 后区跨度, 后区奇数, 后区大号.
const std::vector<DltChartItem>& DltHistogramItems();
inline int DltHistogramItemCount() { return static_cast<int>(DltHistogramItems().size()); }

// As HistogramColumnCount … HistogramColumnLabel, for the items above (none
// for an item outside them).
int DltHistogramColumnCount(int item);
// -1 for a value outside the columns.
int DltHistogramColumnOf(int item, int value);
std::string DltHistogramColumnLabel(int item, int column);

// Counts the item over the newest min(window, draws) entries of a 大乐透
// history: a frequency adds one to the column of each front (back) number of
// a draw, a condition one to the column of its value. The previous-draw
// conditions compare with the draw before, and have no value for the oldest.
Histogram ComputeDltHistogram(const DrawHistory& history, int item, int window);
// "后区和值 13：23 期，23.0%".
std::string DltHistogramColumnTip(const Histogram& histogram, int item, int column);

// ---- The trend page for 大乐透: the 26 front conditions in ConditionKind
// order, then the four back conditions. A tick per value of the game's domain
// (per zone code for 三区比值); on the sum every value that is a multiple of
// ten is labelled, on the tail sum every multiple of five, else every tick.

const std::vector<DltChartItem>& DltTrendItems();
inline int DltTrendItemCount() { return static_cast<int>(DltTrendItems().size()); }
int DltTrendTickCount(int item);
int DltTrendTickOf(int item, int value);
std::string DltTrendTickLabel(int item, int tick);
// As ComputeTrend, over a 大乐透 history.
Trend ComputeDltTrend(const DrawHistory& history, int item, int firstRow);
// "26132期  02 09 16 26 35|06 11  后区和值：17".
std::string DltTrendPointTip(const DrawHistory& history, int item, const TrendPoint& point);

}  // namespace mirelk
