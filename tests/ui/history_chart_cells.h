#pragma once
// Pixel checks of the history page's chart (ui/history/history_chart_view.h),
// shared by the tests that paint it for either game.

#include <QColor>
#include <QImage>
#include <QRgb>

#include "core/history_chart.h"
#include "ui/history/history_chart_view.h"

namespace mirelk::test {

// The colour of a pixel, without its alpha.
inline QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
inline QRgb Rgb(const QColor& colour) { return colour.rgb() & 0xFFFFFF; }

// The nine columns of a cell in chart row `row`, at the first and last pixel row
// inside the grid lines (above and below any text), are all `colour`; the grid
// lines around the cell are the grid colour.
inline bool CellFilled(const QImage& chart, int left, int row, const QColor& colour) {
    const int top = kChartRowHeight * row;
    for (int x = left; x < left + kChartCellWidth; ++x)
        for (int y : {top + 1, top + kChartRowHeight - 1})
            if (Pixel(chart, x, y) != Rgb(colour)) return false;
    return Pixel(chart, left + 4, top) == Rgb(kChartGridColour) &&
           Pixel(chart, left + 4, top + kChartRowHeight) == Rgb(kChartGridColour);
}

}  // namespace mirelk::test
