#pragma once
// What the data analysis and trend pages share: a chart drawn at a fixed
// rectangle of the page with its two axes, repainted whole when the page's choice
// or the history changes.

#include <QRect>

#include "core/chart_geometry.h"
#include "ui/pages/page.h"

class QPainter;

namespace mirelk {

class DrawHistory;

// The axes colour, also the colour of the histogram's pens and of all chart text.
inline constexpr int kChartInkRed = 0, kChartInkGreen = 64, kChartInkBlue = 128;

// The chart's rectangle with R = left + width and B = top + height.
ChartRect ChartRectOf(const QRect& area);
// A chart rectangle as a widget area (for repainting).
QRect WidgetRectOf(const ChartRect& area);

class ChartPage : public Page {
    Q_OBJECT
public:
    // `chartDlu`: where the chart goes, in dialog units.
    ChartPage(Workspace& workspace, QWidget* parent, const QRect& chartDlu);

    // Where the chart goes, in pixels of the page.
    QRect ChartArea() const { return chartArea_; }
    // The chart with its axes and the labels around it, the zone where the
    // pointer is over the chart.
    QRect ChartZone() const;

protected:
    const DrawHistory& History() const;
    ChartRect Chart() const { return ChartRectOf(ChartArea()); }
    // Repaints the whole page: labels reach past any fixed margin (a full-height
    // bar's count above the chart, the last tick label centred on its right
    // edge), and a whole page costs under a millisecond.
    void RepaintChart();
    // Draws the chart (the axes are already drawn).
    virtual void PaintChart(QPainter& painter, const ChartRect& chart) const = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    const QRect chartArea_;
};

// The vertical axis with its arrowhead from T − 10 down to B + 20, and the
// horizontal axis from L − 20 to R + 5 with its arrowhead, in a 1-pixel
// RGB(0,64,128) pen. `chart` is the chart's rectangle; the painter's pen is
// restored afterwards.
void DrawChartAxes(QPainter& painter, const QRect& chart);

}  // namespace mirelk
