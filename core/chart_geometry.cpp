/*
 * Maps chart figures to pixels, and mouse positions back to columns or dots. The hit tests reuse
 * the forward calculations, so changing a column width or a dot position moves its hover area too.
 * Y grows downward, so heights are subtracted from the bottom.
 */
#include "core/chart_geometry.h"

#include <cstdlib>

namespace mirelk {

namespace {
constexpr int kDotHitRadius = 4;

int Truncated(double value) { return static_cast<int>(value); }
}  // namespace

ChartRect ChartRepaintArea(const ChartRect& chart) {
    return {chart.left - 50, chart.top - 10, chart.right + 5, chart.bottom + 30};
}

int HistogramColumnWidth(const ChartRect& chart, int columns) { return columns > 0 ? chart.Width() / columns : 0; }

int HistogramStep(const ChartRect& chart) { return chart.Height() / 10; }

int HistogramBarTop(const ChartRect& chart, int count, int window) {
    if (window <= 0 || chart.Height() <= 0) return chart.bottom;
    // Window 100 on 250 pixels is 0.4 draws per pixel, so 23 draws make a bar of 57 pixels.
    const double drawsPerPixel = static_cast<double>(window) / chart.Height();
    return chart.bottom - Truncated(count / drawsPerPixel);
}

int HistogramColumnAt(const ChartRect& chart, int columns, int x, int y) {
    const int width = HistogramColumnWidth(chart, columns);
    if (width <= 0 || x < chart.left || y < chart.top || y > chart.bottom) return -1;
    const int column = (x - chart.left) / width;
    // The cut-off width can leave a strip at the right: 500 pixels for 33 columns give 15 each,
    // and the last 5 pixels belong to no column.
    return column < columns ? column : -1;
}

int TrendTickX(const ChartRect& chart, int ticks, int tick) {
    if (ticks <= 0) return chart.left;
    const double columnWidth = static_cast<double>(chart.Width()) / ticks;
    return chart.left + Truncated(tick * columnWidth);
}

int TrendGridY(const ChartRect& chart, int line) {
    const double rowHeight = static_cast<double>(chart.Height()) / kTrendRows;
    return chart.bottom - Truncated(line * rowHeight);
}

int TrendRowY(const ChartRect& chart, int row) { return TrendGridY(chart, kTrendRows - row); }

// Where hit areas overlap, the first dot in trend.points wins, which is the upper one.
int TrendPointAt(const ChartRect& chart, const Trend& trend, int x, int y) {
    for (size_t i = 0; i < trend.points.size(); ++i) {
        const TrendPoint& point = trend.points[i];
        if (std::abs(x - TrendTickX(chart, trend.ticks, point.tick)) <= kDotHitRadius &&
            std::abs(y - TrendRowY(chart, point.row)) <= kDotHitRadius)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace mirelk
