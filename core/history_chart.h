#pragma once
// Geometry of the history chart: 33 rows of 14 pixels beside the draw list, one
// 9-pixel cell per red number and per blue number.

#include <string_view>
#include <vector>

namespace mirelk {

inline constexpr int kChartRows = 33;       // the list shows 33 rows as well
inline constexpr int kChartRowHeight = 14;  // the same as a list row
inline constexpr int kChartCellWidth = 9;
inline constexpr int kChartWidth = 492;
inline constexpr int kChartHeight = kChartRows * kChartRowHeight + 1;  // 463, the bottom line included

// Left pixel of the cell of a red number (1 at 1, 33 at 321) and of a blue number
// (1 at 332, 16 at 482), relative to the chart.
constexpr int RedCellLeft(int red) { return 10 * red - 9; }
constexpr int BlueCellLeft(int blue) { return 10 * blue + 322; }

// One filled cell of a chart row: its left pixel, its colour and the token's own
// text (e.g. "06", "6" or "7a") written into it.
struct ChartMark {
    int left = 0;
    bool blue = false;
    std::string_view text;
};

// The seven marks of a numbers text, in token order: six reds, then the blue.
// None for a text that breaks the line rule: it has no cells to fill.
std::vector<ChartMark> ChartMarks(std::string_view numbersText);

// The chart's first row after a load: the newest 33 entries, or all of them.
constexpr int ChartFirstRowAfterLoad(int count) { return count > kChartRows ? count - kChartRows : 0; }
// A first row kept inside 0 .. count.
constexpr int ClampChartFirstRow(int row, int count) { return row < 0 ? 0 : (row > count ? count : row); }

}  // namespace mirelk
