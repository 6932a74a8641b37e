/*
 * Draws one item's values as joined dots over 30 consecutive draws and lets the user scroll
 * through the history. The trackbar's position, the index of the top row's draw, is the one record
 * of where the view stands: keys and wheel move it and so cause a repaint, while FollowHistory
 * adjusts it with its signals held back. ShownTrend computes the data afresh for painting and for
 * tooltips, so the two agree on the rows. The two kinds of item are remembered separately, and
 * PlaysDlt decides which is used.
 */
#include "ui/charts/trend_page.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QWheelEvent>

#include "core/chart_data.h"
#include "core/chart_dlt.h"
#include "ui/charts/chart_page.h"
#include "ui/charts/chart_radios.h"
#include "ui/common/dialog_units.h"
#include "ui/common/gdi_paint.h"
#include "ui/controls/placed_controls.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
const QColor kTrendColour(128, 20, 0);
const QColor kGridColour(100, 100, 110);
const QColor kTextColour(kChartInkRed, kChartInkGreen, kChartInkBlue);
constexpr int kWheelNotch = 120;
constexpr int kDotHalf = 3;

// A vertical trackbar whose Left and Right keys step the way Up and Down do:
// Left, like Up, toward the top and the older draws. QSlider turns Left and
// Right the other way once its controls are inverted.
class TrendTrackbar : public QSlider {
public:
    explicit TrendTrackbar(QWidget* parent) : QSlider(Qt::Vertical, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            // In a left-to-right layout Left gives true and steps toward 0; in a right-to-left one
            // the comparison flips and Right does.
            const bool towardTop = (event->key() == Qt::Key_Left) != isRightToLeft();
            // With the controls inverted, the top (position 0) is the sub direction.
            triggerAction(towardTop ? SliderSingleStepSub : SliderSingleStepAdd);
            event->accept();
            return;
        }
        QSlider::keyPressEvent(event);
    }
};

}  // namespace

TrendPage::TrendPage(Workspace& workspace, QWidget* parent) : ChartPage(workspace, parent, QRect(103, 11, 398, 289)) {
    setObjectName(QStringLiteral("trendPage"));
    PlaceGroup(this, texts::kTrendGroup, {7, 7, 62, 305}, "trendGroup");
    // Inside the group box, clear of its border, as on the data analysis page.
    PlaceLabel(this, texts::kTrendItemLabel, {9, 24, 36, 8}, "itemLabel");
    // The last condition continues the column: 36 + 12 · 19 = 264. The frequency radio is hidden
    // on this page, so the drop-down at 278 can lie over its place at 276.
    items_ = MakeChartRadios(this, TrendItems(), {14, 36, QPoint(14, 264), QPoint(14, 276), 104, QPoint(14, 278), 52});
    items_->button(kFrequencyItem)->hide();

    // Position 0 at the top shows the oldest draws; Up, Left, Page Up and Home
    // move the thumb up, as on a vertical trackbar.
    trackbar_ = new TrendTrackbar(this);
    trackbar_->setObjectName(QStringLiteral("trendTrackbar"));
    trackbar_->setGeometry(DluRect(505, 7, 17, 299));
    trackbar_->setInvertedAppearance(true);
    trackbar_->setInvertedControls(true);
    trackbar_->setTickPosition(QSlider::NoTicks);
    trackbar_->setFocusPolicy(Qt::StrongFocus);
    trackbar_->setSingleStep(1);
    trackbar_->setPageStep(kTrendRows);
    // A single position until FollowHistory sets the real range. Value and maximum are then both
    // 0, which counts as being at the end, so its first call goes to the newest draws.
    trackbar_->setRange(0, 0);
    setMinimumSize(DluRect(0, 0, 530, 317).size());

    connect(items_, &QButtonGroup::idClicked, this, [this] { OnStateChanged(); });
    connect(trackbar_, &QSlider::valueChanged, this, [this] { OnStateChanged(); });
    connect(&workspace_, &Workspace::historyChanged, this, &TrendPage::FollowHistory);
    FollowHistory({});

    dltItems_ =
        MakeDltItemsCombo(this, DltTrendItems(), texts::kTrendItemLabel, QRect(12, 36, 54, 12), [this](int index) {
            dltItem_ = index;
            RepaintChart();
        });
    connect(&workspace_, &Workspace::gameChanged, this, &TrendPage::ShowItemsOfGame);
    ShowItemsOfGame();
}

bool TrendPage::ServesGame(const GameDescription&) const { return true; }

bool TrendPage::PlaysDlt() const { return workspace_.Game().id == GameId::Dlt; }

void TrendPage::ShowItemsOfGame() {
    // Without this filter a switch back to 双色球 would show the frequency radio that the constructor
    // hid.
    ShowChartItemsOfGame(this, items_, dltItems_, PlaysDlt(), [](int id) { return id != kFrequencyItem; });
    RepaintChart();
}

void TrendPage::FollowHistory(const HistoryChange& change) {
    // Must be read before setRange, which changes the maximum and may clamp the value. With 100
    // draws the end is 70: after one more draw a thumb at 70 moves to 71, while one at 20 stays.
    const bool atEnd = trackbar_->value() == trackbar_->maximum();
    const int last = TrendLastFirstRow(History().Count());
    // Keeps setRange and setValue from running OnStateChanged halfway through the change.
    const QSignalBlocker blocker(trackbar_);
    trackbar_->setRange(0, last);
    if (change.kind == HistoryChange::Replaced || atEnd) trackbar_->setValue(last);
}

int TrendPage::FirstRow() const { return trackbar_->value(); }

void TrendPage::OnStateChanged() {
    item_ = items_->checkedId();
    RepaintChart();
}

Trend TrendPage::ShownTrend() const {
    const DrawHistory& history = History();
    Trend trend =
        PlaysDlt() ? ComputeDltTrend(history, dltItem_, FirstRow()) : ComputeTrend(history, item_, FirstRow());
    // With 12 draws the shift is 30 − 12 = 18, so the oldest stands on row 18 and the newest on
    // row 29. With 30 draws or more the trackbar's range leaves no gap and the shift is 0.
    const int shift = std::max(0, kTrendRows - (history.Count() - FirstRow()));
    if (shift == 0 || !trend.drawn) return trend;
    // Runs from the last row up because the move is in place: the other way would blank the first
    // rows before their issues were copied.
    for (int row = kTrendRows - 1; row >= 0; --row)
        trend.issues[static_cast<size_t>(row)] = row >= shift ? trend.issues[static_cast<size_t>(row - shift)] : "";
    for (TrendPoint& point : trend.points) point.row += shift;
    return trend;
}

void TrendPage::PaintChart(QPainter& painter, const ChartRect& chart) const {
    const Trend trend = ShownTrend();
    if (!trend.drawn) return;
    const int l = chart.left, t = chart.top, r = chart.right, b = chart.bottom;

    painter.save();
    painter.setFont(PointFont("Arial", 7));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics = painter.fontMetrics();
    const QPen gridPen = SolidPen(kGridColour, 1);
    const QPen textPen(kTextColour);

    for (int k = 1; k <= trend.ticks; ++k) {
        const int x = TrendTickX(chart, trend.ticks, k);
        painter.setPen(gridPen);
        LineTo(painter, x, b - 4, x, b + 4);
        const QString label = texts::Q(PlaysDlt() ? DltTrendTickLabel(dltItem_, k) : TrendTickLabel(item_, k));
        // An unlabelled tick keeps only its short mark on the axis; a labelled one also gets a
        // line over the full height.
        if (label.isEmpty()) continue;
        LineTo(painter, x, t, x, b + 4);
        painter.setPen(textPen);
        TextAt(painter, x - metrics.horizontalAdvance(label) / 2, b + 6, label);
    }
    for (int k = 1; k <= kTrendRows; ++k) {
        painter.setPen(gridPen);
        LineTo(painter, l - 4, TrendGridY(chart, k), r, TrendGridY(chart, k));
        const QString issue = texts::Q(trend.issues[static_cast<size_t>(k - 1)]);
        painter.setPen(textPen);
        // Right-aligned to end 5 pixels left of the chart: an issue 30 pixels wide starts at l −
        // 35.
        TextAt(painter, l - metrics.horizontalAdvance(issue) - 5, TrendRowY(chart, k - 1) - metrics.height() / 2,
               issue);
    }

    // Consecutive dots are joined; a row without a dot (an entry that breaks the
    // line rule) is bridged by the line from the dot above to the dot below.
    painter.setPen(SolidPen(kTrendColour, 2));
    painter.setBrush(kTrendColour);
    QPoint previous;
    for (size_t i = 0; i < trend.points.size(); ++i) {
        const TrendPoint& point = trend.points[i];
        const QPoint here(TrendTickX(chart, trend.ticks, point.tick), TrendRowY(chart, point.row));
        // At the first dot previous is still (0, 0), and a line would run in from the page's
        // corner.
        if (i > 0) painter.drawLine(previous, here);
        painter.drawEllipse(QRect(here.x() - kDotHalf, here.y() - kDotHalf, 2 * kDotHalf, 2 * kDotHalf));
        previous = here;
    }
    painter.restore();
}

QString TrendPage::TipAt(const QPoint& pos, QRect* area) const {
    const DrawHistory& history = History();
    const Trend trend = ShownTrend();
    const int index = TrendPointAt(Chart(), trend, pos.x(), pos.y());
    if (index < 0) return {};
    // The tip goes when the pointer leaves the dot.
    if (area) *area = QRect(pos - QPoint(4, 4), QSize(9, 9));
    const TrendPoint& point = trend.points[static_cast<size_t>(index)];
    return texts::Q(PlaysDlt() ? DltTrendPointTip(history, dltItem_, point) : TrendPointTip(history, item_, point));
}

void TrendPage::wheelEvent(QWheelEvent* event) {
    if (!ChartZone().contains(event->position().toPoint())) {
        ChartPage::wheelEvent(event);
        return;
    }
    // Small deltas add up until they make a notch: three events of 40 give one, and a single 180
    // gives one with 60 kept for the next event.
    wheelDelta_ += event->angleDelta().y();
    const int notches = wheelDelta_ / kWheelNotch;
    wheelDelta_ %= kWheelNotch;
    // A positive delta lowers the position, toward older draws, and setValue keeps it in range.
    // With 3 scroll lines one notch moves 3 draws.
    if (notches != 0) trackbar_->setValue(trackbar_->value() - notches * QApplication::wheelScrollLines());
    event->accept();
}

}  // namespace mirelk
