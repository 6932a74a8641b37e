/*
 * Gives the chart pages their common ground: the history to read, the conversion between a
 * marker's rectangle and chart edges, and the painted axes. MakeChartMarker fixes the place,
 * ChartRectOf turns it into edges for drawing, and WidgetRectOf turns edges back into an area for
 * updates.
 */
#include "ui/pages/chart_axes.h"

#include <QFrame>
#include <QPainter>

#include "ui/common/dialog_units.h"
#include "ui/common/gdi_paint.h"
#include "ui/pages/history_page.h"
#include "ui/shell/velto_view.h"

namespace mirelk {

const DrawHistory& ChartHistory() {
    static const DrawHistory empty;
    const CVeltoView* view = TheView();
    // Both the view and its history page must exist before the history is read; until then the
    // shared empty one stands in, so callers need no null check.
    return view && view->HistoryPage() ? view->History() : empty;
}

QFrame* MakeChartMarker(QWidget* page, int x, int y, int width, int height) {
    auto* marker = new QFrame(page);
    marker->setObjectName(QStringLiteral("chartMarker"));
    marker->setFrameShape(QFrame::Box);
    marker->setGeometry(DesignRect(x, y, width, height));
    marker->hide();
    return marker;
}

ChartRect ChartRectOf(const QRect& marker) {
    // QRect::right() is left + width - 1, so the edges are computed by hand: left 100 and width 50
    // give 150, not 149.
    return {marker.left(), marker.top(), marker.left() + marker.width(), marker.top() + marker.height()};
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
