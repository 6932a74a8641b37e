/*
 * Draws one statistic of the draw history as a line of dots, one draw per row, for the kTrendRows
 * draws that start at the slider's position. The radio buttons choose the statistic; they and the
 * slider lead to OnStateChanged, which requests a repaint. Nothing computed is kept: painting and
 * tooltips each compute the trend again from the same item and first row, so they agree.
 * OnInitDialog gives the slider its range, and until then it stays at 0.
 */
#include "ui/pages/trend_page.h"

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolTip>
#include <QWheelEvent>

#include "core/chart_data.h"
#include "ui/common/dialog_units.h"
#include "ui/common/gdi_paint.h"
#include "ui/pages/chart_axes.h"
#include "ui/pages/chart_radios.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
const QColor kTrendColour(128, 20, 0);
const QColor kGridColour(100, 100, 110);
const QColor kTextColour(kChartInkRed, kChartInkGreen, kChartInkBlue);
constexpr int kHiddenItem = 20;
constexpr int kWheelNotch = 120;
// Half the side of a dot's box, in pixels: a dot at x = 50 gets a box that starts at 47 and is 6
// wide.
constexpr int kDotHalf = 3;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

CChildDlg5::CChildDlg5(QWidget* parent) : CChildPage(parent) {
    setObjectName(QStringLiteral("trendPage"));
    auto* group = new QGroupBox(texts::Q(texts::kTrendGroup), this);
    group->setObjectName(QStringLiteral("trendGroup"));
    group->setGeometry(DesignRect(7, 7, 62, 305));
    auto* label = new QLabel(texts::Q(texts::kTrendItemLabel), this);
    label->setGeometry(DesignRect(7, 24, 36, 8));
    m_items = MakeChartRadios(this, TrendItems(), {14, 36, QPoint(14, 264), QPoint(14, 276), 104});
    // The button stays in the group, hidden, so the other ids keep their meaning as item numbers.
    m_items->button(kHiddenItem)->hide();
    // The marker's geometry defines the chart area: painting, repainting, tooltips and the wheel
    // all derive their rectangle from it through ChartArea.
    m_chartMarker = MakeChartMarker(this, 103, 11, 398, 289);

    // Position 0 at the top shows the oldest draws; Up, Page Up and Home move
    // the thumb up, as on a vertical trackbar.
    m_trackbar = new QSlider(Qt::Vertical, this);
    m_trackbar->setObjectName(QStringLiteral("trendTrackbar"));
    m_trackbar->setGeometry(DesignRect(505, 7, 17, 299));
    m_trackbar->setInvertedAppearance(true);
    m_trackbar->setInvertedControls(true);
    m_trackbar->setTickPosition(QSlider::NoTicks);
    m_trackbar->setFocusPolicy(Qt::StrongFocus);
    m_trackbar->setSingleStep(1);
    // A page moves by as many draws as the chart shows, so the next page begins where this one
    // ends.
    m_trackbar->setPageStep(kTrendRows);
    m_trackbar->setRange(0, 0);
    setMinimumSize(DesignRect(0, 0, 530, 317).size());

    connect(m_items, &QButtonGroup::idClicked, this, [this] { OnStateChanged(); });
    connect(m_trackbar, &QSlider::valueChanged, this, [this] { OnStateChanged(); });
}

void CChildDlg5::OnInitDialog() {
    const int last = TrendLastFirstRow(ChartHistory().Count());
    // Keeps setRange and setValue from running OnStateChanged. The range has to come first:
    // setValue clamps, and with the initial range of 0 to 0 the slider would stay at 0 instead of
    // going to the newest draws.
    const QSignalBlocker blocker(m_trackbar);
    m_trackbar->setRange(0, last);
    m_trackbar->setValue(last);
}

int CChildDlg5::FirstRow() const { return m_trackbar->value(); }

QRect CChildDlg5::ChartArea() const { return m_chartMarker->geometry(); }

// Larger than the chart itself, because tick labels and issue numbers are drawn below and to the
// left of it and have to be refreshed too.
QRect CChildDlg5::RepaintArea() const { return WidgetRectOf(ChartRepaintArea(ChartRectOf(ChartArea()))); }

void CChildDlg5::OnStateChanged() {
    m_item = m_items->checkedId();
    update(RepaintArea());
}

void CChildDlg5::paintEvent(QPaintEvent* event) {
    CChildPage::paintEvent(event);
    QPainter painter(this);
    DrawChartAxes(painter, ChartArea());
    PaintTrend(painter, ChartRectOf(ChartArea()));
}

void CChildDlg5::PaintTrend(QPainter& painter, const ChartRect& chart) const {
    const DrawHistory& history = ChartHistory();
    const Trend trend = ComputeTrend(history, m_item, FirstRow());
    // Only the axes drawn by paintEvent remain in this case. Returning before save keeps save and
    // restore paired.
    if (!trend.drawn) return;
    const int l = chart.left, t = chart.top, r = chart.right, b = chart.bottom;

    painter.save();
    painter.setFont(PointFont("Arial", 7));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics = painter.fontMetrics();
    const QPen gridPen = SolidPen(kGridColour, 1);
    const QPen textPen(kTextColour);

    // Ticks count from 1. Each gets a short mark across the bottom axis; one with a label also
    // gets a line over the full height of the chart.
    for (int k = 1; k <= trend.ticks; ++k) {
        const int x = TrendTickX(chart, trend.ticks, k);
        painter.setPen(gridPen);
        LineTo(painter, x, b - 4, x, b + 4);
        const QString label = FromStd(TrendTickLabel(m_item, k));
        if (label.isEmpty()) continue;
        LineTo(painter, x, t, x, b + 4);
        painter.setPen(textPen);
        // Centred under the tick: a label 20 pixels wide at x = 100 starts at 90.
        TextAt(painter, x - metrics.horizontalAdvance(label) / 2, b + 6, label);
    }
    // Grid lines count from 1, but issues and rows from 0, hence k - 1. Issue numbers are
    // right-aligned, ending 5 pixels left of the chart.
    for (int k = 1; k <= kTrendRows; ++k) {
        painter.setPen(gridPen);
        LineTo(painter, l - 4, TrendGridY(chart, k), r, TrendGridY(chart, k));
        const QString issue = FromStd(trend.issues[static_cast<size_t>(k - 1)]);
        painter.setPen(textPen);
        TextAt(painter, l - metrics.horizontalAdvance(issue) - 5, TrendRowY(chart, k - 1) - metrics.height() / 2, issue);
    }

    // Consecutive dots are joined; a row without a dot (an entry that breaks the
    // line rule) is bridged by the line from the dot above to the dot below.
    painter.setPen(SolidPen(kTrendColour, 2));
    painter.setBrush(kTrendColour);
    QPoint previous;
    for (size_t i = 0; i < trend.points.size(); ++i) {
        const TrendPoint& point = trend.points[i];
        const QPoint here(TrendTickX(chart, trend.ticks, point.tick), TrendRowY(chart, point.row));
        // The first dot has nothing above it to join. Points are linked in list order whatever
        // their rows, which is how a gap gets bridged.
        if (i > 0) painter.drawLine(previous, here);
        painter.drawEllipse(QRect(here.x() - kDotHalf, here.y() - kDotHalf, 2 * kDotHalf, 2 * kDotHalf));
        previous = here;
    }
    painter.restore();
}

QString CChildDlg5::ToolTipAt(const QPoint& pos) const {
    const DrawHistory& history = ChartHistory();
    const Trend trend = ComputeTrend(history, m_item, FirstRow());
    const int index = TrendPointAt(ChartRectOf(ChartArea()), trend, pos.x(), pos.y());
    if (index < 0) return {};
    return FromStd(TrendPointTip(history, m_item, trend.points[static_cast<size_t>(index)]));
}

bool CChildDlg5::event(QEvent* event) {
    // The tip is tied to a square of 9 × 9 pixels around the pointer. Where no dot is hit, a tip
    // still showing is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The tip goes when the pointer leaves the dot.
            QToolTip::showText(help->globalPos(), tip, this, QRect(help->pos() - QPoint(4, 4), QSize(9, 9)));
        }
        return true;
    }
    return CChildPage::event(event);
}

void CChildDlg5::wheelEvent(QWheelEvent* event) {
    if (!RepaintArea().contains(event->position().toPoint())) {
        CChildPage::wheelEvent(event);
        return;
    }
    // Fine wheels and touchpads send parts of a notch, so the deltas add up until one is complete.
    // Three steps of 50 make 150: one notch, with 30 carried over. Scrolling back works alike,
    // since division and remainder both keep the sign.
    m_wheelDelta += event->angleDelta().y();
    const int notches = m_wheelDelta / kWheelNotch;
    m_wheelDelta %= kWheelNotch;
    // Turning the wheel up gives positive notches and lowers the value, towards older draws; with
    // 3 scroll lines, one notch moves 3 rows. The slider clamps at both ends, and its valueChanged
    // triggers the repaint.
    if (notches != 0) m_trackbar->setValue(m_trackbar->value() - notches * QApplication::wheelScrollLines());
    event->accept();
}

}  // namespace mirelk
