#pragma once
// What the data analysis and trend pages share: the chart rectangle taken from
// the hidden marker control, the widened repaint area, and the two axes.

#include <QRect>

#include "core/chart_geometry.h"

class QPainter;
class QFrame;
class QWidget;

namespace mirelk {

class DrawHistory;

// The history the chart pages read: the view's, or an empty one without a view.
const DrawHistory& ChartHistory();

// The axes colour, also the colour of the histogram's pens and of all chart text.
inline constexpr int kChartInkRed = 0, kChartInkGreen = 64, kChartInkBlue = 128;

// The hidden black-framed control that marks where the chart goes, placed in
// dialog units on `page`. It is never shown.
QFrame* MakeChartMarker(QWidget* page, int x, int y, int width, int height);

// The marker's rectangle with R = left + width and B = top + height.
ChartRect ChartRectOf(const QRect& marker);
// A chart rectangle as a widget area (for repainting).
QRect WidgetRectOf(const ChartRect& area);

// The vertical axis with its arrowhead from T − 10 down to B + 20, and the
// horizontal axis from L − 20 to R + 5 with its arrowhead, in a 1-pixel
// RGB(0,64,128) pen. `chart` is the marker's rectangle; the painter's pen is
// restored afterwards.
void DrawChartAxes(QPainter& painter, const QRect& chart);

}  // namespace mirelk
