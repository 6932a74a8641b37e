/*
 * Draws the frame the chart pages have in common: on each paint the base page comes first, then
 * the two axes, then the derived page's own chart. The chart's rectangle is fixed at construction,
 * and a history change only asks for a repaint, so whatever depends on the history has to be
 * worked out while painting.
 */
#include "ui/charts/chart_page.h"

#include <QPainter>

#include "ui/common/dialog_units.h"
#include "ui/common/gdi_paint.h"
#include "ui/state/workspace.h"

namespace mirelk {

ChartPage::ChartPage(Workspace& workspace, QWidget* parent, const QRect& chartDlu)
    : Page(workspace, parent), chartArea_(DluRect(chartDlu.x(), chartDlu.y(), chartDlu.width(), chartDlu.height())) {
    connect(&workspace_, &Workspace::historyChanged, this, &ChartPage::RepaintChart);
}

const DrawHistory& ChartPage::History() const { return workspace_.History(); }

QRect ChartPage::ChartZone() const { return WidgetRectOf(ChartRepaintArea(Chart())); }

void ChartPage::RepaintChart() { update(); }

void ChartPage::paintEvent(QPaintEvent* event) {
    Page::paintEvent(event);
    QPainter painter(this);
    DrawChartAxes(painter, ChartArea());
    PaintChart(painter, Chart());
}

ChartRect ChartRectOf(const QRect& area) {
    // QRect::right() is left + width - 1, so the edges are added up here: left 100 and width 50
    // give 150, not 149. WidgetRectOf subtracts the same way and gives back the original
    // rectangle.
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

QRect WidgetRectOf(const ChartRect& area) {
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void DrawChartAxes(QPainter& painter, const QRect& chart) {
    const ChartRect c = ChartRectOf(chart);
    const int l = c.left, t = c.top, r = c.right, b = c.bottom;
    painter.save();
    painter.setPen(SolidPen(QColor(kChartInkRed, kChartInkGreen, kChartInkBlue), 1));
    // Vertical arrowhead, then the axis from its tip downwards.
    LineTo(painter, l - 6, t - 4, l, t - 10);
    LineTo(painter, l, t - 10, l + 7, t - 3);
    LineTo(painter, l, t - 10, l, b + 20);
    // Horizontal axis, then its arrowhead through the tip.
    LineTo(painter, l - 20, b, r + 5, b);
    LineTo(painter, r - 1, b - 6, r + 5, b);
    LineTo(painter, r + 5, b, r - 2, b + 7);
    painter.restore();
}

}  // namespace mirelk
