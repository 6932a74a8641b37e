#pragma once
// The pixel arithmetic of the replay's per-draw chart, apart from the painting:
// one column per draw, oldest left, spread over the whole plot so that the
// newest draw's bar stands at the right end, under the newest issue.

#include <cstdint>

namespace mirelk {

// The plot inside the chart: room for the top figure above and the issues below.
inline constexpr int kReplayChartHeight = 150;
inline constexpr int kReplayChartMarginLeft = 6;
inline constexpr int kReplayChartMarginRight = 6;
inline constexpr int kReplayChartMarginTop = 18;
inline constexpr int kReplayChartMarginBottom = 18;
// Columns at least 3 pixels wide (a 3000-draw window scrolls); bars at most 24
// pixels wide; a draw that won anything at least 2 pixels high, however small
// beside the best.
inline constexpr int kReplayMinColumnWidth = 3;
inline constexpr int kReplayMaxBarWidth = 24;
inline constexpr int kReplayMinBarHeight = 2;

// `count` columns over a plot `width` pixels wide, in pixels from the plot's
// left edge. Column i covers [ColumnLeft(i), ColumnLeft(i + 1)) with
// ColumnLeft(i) = ⌊i · width / count⌋: the columns differ by at most a pixel
// and the last ends exactly at the plot's right edge. (Whole-pixel columns of
// ⌊width / count⌋ left up to count − 1 pixels empty at the right, under the
// newest issue.)
struct ReplayChartColumns {
    int count = 0;
    int width = 0;

    int ColumnLeft(int index) const;
    int ColumnRight(int index) const { return ColumnLeft(index + 1); }  // just past the column
    // The same for every bar: two thirds of the narrowest column, 2 .. 24 pixels.
    int BarWidth() const;
    // The bar centred in its column.
    int BarLeft(int index) const;
    // The column holding x, or −1 outside the plot (or with no column).
    int ColumnAt(int x) const;
};

// The plot width `count` columns need at least; a narrower plot scrolls.
constexpr int ReplayChartMinPlotWidth(int count) { return count * kReplayMinColumnWidth; }

// The height of the bar of `winnings` on a plot `plotHeight` high whose full
// height is `top` (the largest winnings): proportional, rounded, and at least
// kReplayMinBarHeight when anything was won; 0 when nothing was.
int ReplayBarHeight(std::int64_t winnings, std::int64_t top, int plotHeight);

}  // namespace mirelk
