/*
 * Shows a histogram of the draw history for a chosen window and item, with a tip for the column
 * under the pointer. The controls feed three stored choices, windowEntry_, item_ and dltItem_, and
 * each change asks for a repaint. PaintChart and TipAt both compute the histogram afresh from the
 * history and those choices, so the page holds no cached counts that could go stale. The
 * workspace's current game decides, on each call, whether the Dlt functions with dltItem_ or the
 * general ones with item_ are used.
 */
#include "ui/charts/analysis_page.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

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
const QColor kInk(kChartInkRed, kChartInkGreen, kChartInkBlue);
const QColor kBarFill(23, 45, 67);

}  // namespace

// Call this once the combo is filled and has its final height: the text width is measured on the
// last entry, which has to be the widest, and the height is carried over as it stands.
void AnalysisPage::FitWindowCombo(QLabel* label, const QRect& group) {
    // Wide enough for the four digits of 1000 … 3000 beside the arrow, inside the
    // group box: the combo takes the room its label's text leaves free.
    const QRect place = windowCombo_->geometry();
    // The style is asked for the edit field so that the room taken by frame and arrow can be
    // derived. A combo 60 wide with a field of 38 spends 22 on them; a text of 42 then needs 22 +
    // 42 + 2 = 66.
    QStyleOptionComboBox option;
    option.initFrom(windowCombo_);
    option.rect = QRect(QPoint(0, 0), place.size());
    const QRect field =
        windowCombo_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, windowCombo_);
    // The style draws the text one pixel inside the field on each side.
    const int widest = windowCombo_->fontMetrics().horizontalAdvance(windowCombo_->itemText(windowCombo_->count() - 1));
    const int width = std::max(place.width(), place.width() - field.width() + widest + 2);
    const int right = group.right() - 1;
    // The combo keeps its place if it fits and otherwise grows to the left. With right = 149,
    // width 70 and x = 85, left becomes 80 and the last pixel is 149 again.
    const int left = std::min(place.x(), right - width + 1);
    windowCombo_->setGeometry(left, place.y(), width, place.height());
    const int labelText = label->fontMetrics().horizontalAdvance(label->text());
    // The label gives up the room the combo took, but is not cut below its text and does not grow.
    // At x = 10 with width 70, text 50 and left = 72 it shrinks to 62.
    label->resize(std::min(label->width(), std::max(labelText, left - label->x())), label->height());
    QAbstractItemView* list = windowCombo_->view();
    // The popup gets the widest entry plus its frame on both sides, independent of the combo's own
    // width.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
}

AnalysisPage::AnalysisPage(Workspace& workspace, QWidget* parent)
    : ChartPage(workspace, parent, QRect(117, 11, 398, 289)) {
    setObjectName(QStringLiteral("analysisPage"));
    QGroupBox* group = PlaceGroup(this, texts::kAnalysisGroup, {7, 7, 74, 305}, "analysisGroup");
    QLabel* windowLabel = PlaceLabel(this, texts::kAnalysisWindowLabel, {9, 23, 33, 8}, "windowLabel");
    windowCombo_ = PlaceCombo(this, texts::kAnalysisWindowLabel, {44, 20, 35, 12}, "windowCombo");
    // Raised to the style's size hint where the laid-out height is too small; FitWindowCombo later
    // reads this height.
    windowCombo_->resize(windowCombo_->width(), std::max(windowCombo_->height(), windowCombo_->sizeHint().height()));
    PlaceLabel(this, texts::kAnalysisItemLabel, {9, 40, 36, 8}, "itemLabel");
    items_ =
        MakeChartRadios(this, HistogramItems(), {14, 51, QPoint(14, 279), QPoint(14, 291), 48, QPoint(14, 301), 64});
    setMinimumSize(DluRect(0, 0, 530, 320).size());

    connect(windowCombo_, &QComboBox::currentIndexChanged, this, &AnalysisPage::OnWindowChanged);
    // idClicked comes from user clicks, not from setChecked, which is why item_ is set by hand
    // after the first button is checked below.
    connect(items_, &QButtonGroup::idClicked, this, [this] { OnItemChanged(); });

    // Blocks the combo until the constructor ends. The slot is already connected, and adding the
    // first entry would otherwise run OnWindowChanged before any radio button is checked.
    // windowEntry_ is therefore set directly as well.
    const QSignalBlocker blocker(windowCombo_);
    windowCombo_->clear();
    for (int entry = 0; entry < kHistogramWindowEntries; ++entry)
        windowCombo_->addItem(QString::number(HistogramWindowOf(entry)));
    windowCombo_->setCurrentIndex(kHistogramDefaultWindowEntry);
    windowEntry_ = kHistogramDefaultWindowEntry;
    FitWindowCombo(windowLabel, group->geometry());
    items_->button(0)->setChecked(true);
    item_ = 0;

    // The Dlt choice has its own index because it counts through DltHistogramItems, a different
    // list from the one behind item_.
    dltItems_ = MakeDltItemsCombo(this, DltHistogramItems(), texts::kAnalysisItemLabel, QRect(14, 51, 62, 12),
                                  [this](int index) {
                                      dltItem_ = index;
                                      RepaintChart();
                                  });
    connect(&workspace_, &Workspace::gameChanged, this, &AnalysisPage::ShowItemsOfGame);
    // The signal reports later changes; this call sets up the game that is current now.
    ShowItemsOfGame();
}

bool AnalysisPage::ServesGame(const GameDescription&) const { return true; }

bool AnalysisPage::PlaysDlt() const { return workspace_.Game().id == GameId::Dlt; }

void AnalysisPage::ShowItemsOfGame() {
    ShowChartItemsOfGame(this, items_, dltItems_, PlaysDlt(), [](int) { return true; });
    RepaintChart();
}

// windowEntry_ is an index into the combo, not a number of draws; the conversion happens here.
int AnalysisPage::Window() const { return HistogramWindowOf(windowEntry_); }

void AnalysisPage::OnWindowChanged(int entry) {
    // Qt reports -1 when the combo has no current entry.
    if (entry < 0) return;
    const int fitted = FitHistogramWindowEntry(entry, History().Count());
    if (fitted != entry) {
        // The entry may be replaced by one that suits the number of draws in the history. Setting
        // it back with signals on would enter this slot a second time.
        const QSignalBlocker blocker(windowCombo_);
        windowCombo_->setCurrentIndex(fitted);
    }
    windowEntry_ = windowCombo_->currentIndex();
    item_ = items_->checkedId();
    RepaintChart();
}

void AnalysisPage::OnItemChanged() {
    windowEntry_ = windowCombo_->currentIndex();
    item_ = items_->checkedId();
    RepaintChart();
}

void AnalysisPage::PaintChart(QPainter& painter, const ChartRect& chart) const {
    const bool dlt = PlaysDlt();
    const Histogram histogram =
        dlt ? ComputeDltHistogram(History(), dltItem_, Window()) : ComputeHistogram(History(), item_, Window());
    const auto columnLabel = [&](int column) {
        return texts::Q(dlt ? DltHistogramColumnLabel(dltItem_, column) : HistogramColumnLabel(item_, column));
    };
    const int columns = static_cast<int>(histogram.counts.size());
    // Leaves before the column width is worked out for zero columns, and before save(), which
    // needs its matching restore().
    if (columns == 0) return;
    const int l = chart.left, b = chart.bottom;
    const int cw = HistogramColumnWidth(chart, columns);
    const int ys = HistogramStep(chart);

    painter.save();
    painter.setPen(SolidPen(kInk, 1));
    painter.setBrush(kBarFill);
    painter.setFont(PointFont("Arial", 7));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics = painter.fontMetrics();

    // Labels wider than their column (the sums' «101-110») would run into
    // their neighbours: every second one then goes a line lower.
    bool staggered = false;
    // One label too wide staggers the whole axis. With cw = 40 the limit is 38, which leaves a
    // pixel free on each side.
    for (int k = 1; k <= columns; ++k) staggered = staggered || metrics.horizontalAdvance(columnLabel(k - 1)) > cw - 2;
    for (int k = 1; k <= columns; ++k) {
        LineTo(painter, l + k * cw, b - 4, l + k * cw, b + 4);
        const QString label = columnLabel(k - 1);
        const int line = staggered && k % 2 == 0 ? metrics.height() : 0;
        // Centring also holds for labels wider than the column: at cw = 30 a label of 44 starts 7
        // pixels left of its column and ends 7 right of it.
        TextAt(painter, l + (k - 1) * cw + (cw - metrics.horizontalAdvance(label)) / 2, b + 6 + line, label);
    }
    for (int k = 1; k <= 10; ++k) {
        LineTo(painter, l - 4, b - k * ys, l + 4, b - k * ys);
        // The scale and the bars below both take histogram.window, so a bar's height can be read
        // against these ticks.
        const QString label = QString::number(HistogramScaleValue(histogram.window, k));
        TextAt(painter, l - metrics.horizontalAdvance(label) - 5, b - k * ys - 7, label);
    }
    for (int c = 0; c < columns; ++c) {
        const int count = histogram.counts[static_cast<size_t>(c)];
        const int left = l + c * cw;
        const int top = HistogramBarTop(chart, count, histogram.window);
        FilledRectangle(painter, left, top, left + cw, b, kInk, kBarFill);
        const QString label = QString::number(count);
        TextAt(painter, left + (cw - metrics.horizontalAdvance(label)) / 2, top - 14, label);
    }
    painter.restore();
}

QString AnalysisPage::TipAt(const QPoint& pos, QRect* area) const {
    const ChartRect chart = Chart();
    const bool dlt = PlaysDlt();
    const int columns = dlt ? DltHistogramColumnCount(dltItem_) : HistogramColumnCount(item_);
    // The column count comes from the item alone, so a pointer outside the columns costs no
    // histogram. It has to agree with the size of counts that PaintChart divides the chart by, or
    // tips would belong to other bars.
    const int column = HistogramColumnAt(chart, columns, pos.x(), pos.y());
    if (column < 0) return {};
    // The tip goes when the pointer leaves the column.
    const int cw = HistogramColumnWidth(chart, columns);
    if (area) *area = QRect(chart.left + column * cw, chart.top, cw, chart.Height() + 1);
    if (dlt)
        return texts::Q(DltHistogramColumnTip(ComputeDltHistogram(History(), dltItem_, Window()), dltItem_, column));
    return texts::Q(HistogramColumnTip(ComputeHistogram(History(), item_, Window()), item_, column));
}

}  // namespace mirelk
