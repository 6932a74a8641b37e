#pragma once
// The pixel arithmetic of the two chart pages, kept apart from the painting so it
// can be checked without a screen. All positions are whole pixels in page
// coordinates. Every fraction of a pixel is cut off, never rounded (a bar 2.9
// pixels high is 2 pixels high), so the same figures always land on the same
// pixels.

#include "core/chart_data.h"

namespace mirelk {

// The chart rectangle: left L, top T, right R, bottom B, with R and B just past
// the chart's area of the page (R = L + W, B = T + H).
struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const ChartRect&, const ChartRect&) = default;
};

// What a change of item, window or first row repaints: the chart rectangle
// widened by 50 pixels on the left, 10 at the top, 5 on the right and 30 at the
// bottom, so the axis labels and arrowheads are included.
ChartRect ChartRepaintArea(const ChartRect& chart);

// ---- Histogram.

// Column width W / C and vertical step H / 10.
int HistogramColumnWidth(const ChartRect& chart, int columns);
int HistogramStep(const ChartRect& chart);
// The top of a bar: B − trunc(count / s) with s = N / H draws per pixel, so a bar
// of N draws reaches the top up to one pixel of rounding.
int HistogramBarTop(const ChartRect& chart, int count, int window);
// The column whose strip (between the top of the rectangle and the axis) holds
// the point, or −1.
int HistogramColumnAt(const ChartRect& chart, int columns, int x, int y);

// ---- Trend.

// x of tick k: L + trunc(k · W / C).
int TrendTickX(const ChartRect& chart, int ticks, int tick);
// y of grid line k = 1 … 30 (counted from the bottom): B − trunc(k · H / 30).
int TrendGridY(const ChartRect& chart, int line);
// y of row 0 … 29 (the top row on the top grid line, row 29 on the lowest).
int TrendRowY(const ChartRect& chart, int row);
// The index in trend.points of the dot within 4 pixels of the point, or −1.
int TrendPointAt(const ChartRect& chart, const Trend& trend, int x, int y);

}  // namespace mirelk
