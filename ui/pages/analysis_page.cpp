/*
 * Draws a column chart of the chosen item over the chosen window of draws and explains its columns
 * in tooltips. The controls feed two members, m_item and m_windowEntry, and both painting and
 * tooltips read those members rather than the controls. A change of either control updates the
 * members and schedules a repaint, and the histogram is then computed afresh from ChartHistory(),
 * so no result is cached. OnInitDialog must run before the page is used, as the constructor leaves
 * the window list empty.
 */
#include "ui/pages/analysis_page.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>

#include "core/chart_data.h"
#include "ui/common/dialog_units.h"
#include "ui/common/gdi_paint.h"
#include "ui/pages/chart_axes.h"
#include "ui/pages/chart_radios.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
const QColor kInk(kChartInkRed, kChartInkGreen, kChartInkBlue);
const QColor kBarFill(23, 45, 67);

// The position and size are in dialog units and are converted here, unlike the pixel offsets used
// when painting.
QLabel* MakeLabel(const char* text, QWidget* page, int x, int y, int width, int height) {
    auto* label = new QLabel(texts::Q(text), page);
    label->setGeometry(DesignRect(x, y, width, height));
    return label;
}

QString FromStd(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

CChildDlg3::CChildDlg3(QWidget* parent) : CChildPage(parent) {
    setObjectName(QStringLiteral("analysisPage"));
    auto* group = new QGroupBox(texts::Q(texts::kAnalysisGroup), this);
    group->setObjectName(QStringLiteral("analysisGroup"));
    group->setGeometry(DesignRect(7, 7, 74, 305));
    MakeLabel(texts::kAnalysisWindowLabel, this, 9, 23, 33, 8);
    m_windowCombo = new QComboBox(this);
    m_windowCombo->setObjectName(QStringLiteral("windowCombo"));
    m_windowCombo->setAccessibleName(texts::Q(texts::kAnalysisWindowLabel));
    const QRect comboPlace = DesignRect(44, 20, 35, 12);
    // Keeps the designed place and width but grows to the height the style asks for, so the text
    // isn't cut off.
    m_windowCombo->setGeometry(comboPlace.x(), comboPlace.y(), comboPlace.width(),
                               std::max(comboPlace.height(), m_windowCombo->sizeHint().height()));
    MakeLabel(texts::kAnalysisItemLabel, this, 9, 40, 36, 8);
    // Items 0 to 18 run down from 51 in steps of 12, so item 18 sits at 51 + 18 × 12 = 267. The
    // separate places 279 and 291 carry the same spacing on for items 19 and 20.
    m_items = MakeChartRadios(this, HistogramItems(), {14, 51, QPoint(14, 279), QPoint(14, 291), 48});
    // Only the geometry of this hidden control matters: it is the one source for the chart's
    // position in painting, repainting and tooltips.
    m_chartMarker = MakeChartMarker(this, 117, 11, 398, 289);
    setMinimumSize(DesignRect(0, 0, 530, 320).size());

    connect(m_windowCombo, &QComboBox::currentIndexChanged, this, &CChildDlg3::OnWindowChanged);
    // The id passed by the signal is dropped, because OnItemChanged reads the checked button
    // itself.
    connect(m_items, &QButtonGroup::idClicked, this, [this] { OnItemChanged(); });
}

void CChildDlg3::OnInitDialog() {
    // The signal is already connected, and clearing and filling the list both change the current
    // index. Without the blocker OnWindowChanged would run on a half-filled list.
    const QSignalBlocker blocker(m_windowCombo);
    m_windowCombo->clear();
    for (int entry = 0; entry < kHistogramWindowEntries; ++entry)
        m_windowCombo->addItem(QString::number(HistogramWindowOf(entry)));
    m_windowCombo->setCurrentIndex(kHistogramDefaultWindowEntry);
    m_windowEntry = kHistogramDefaultWindowEntry;
    // Checking a button in code doesn't emit idClicked, so m_item has to be set by hand.
    m_items->button(0)->setChecked(true);
    m_item = 0;
}

int CChildDlg3::Window() const { return HistogramWindowOf(m_windowEntry); }

QRect CChildDlg3::ChartArea() const { return m_chartMarker->geometry(); }

// Ticks, labels and arrowheads lie outside the marker, so updating ChartArea() alone would leave
// old ones behind.
QRect CChildDlg3::RepaintArea() const { return WidgetRectOf(ChartRepaintArea(ChartRectOf(ChartArea()))); }

void CChildDlg3::OnWindowChanged(int entry) {
    // The combo box reports -1 when nothing is selected, which is no entry of the window list.
    if (entry < 0) return;
    // The chosen entry may be replaced by another, depending on how many draws there are. The
    // combo box is then moved to it with its signals blocked, as this method would otherwise be
    // called again from within itself.
    const int fitted = FitHistogramWindowEntry(entry, ChartHistory().Count());
    if (fitted != entry) {
        const QSignalBlocker blocker(m_windowCombo);
        m_windowCombo->setCurrentIndex(fitted);
    }
    // Read back from the combo box, so it is right whether or not the entry was replaced.
    m_windowEntry = m_windowCombo->currentIndex();
    m_item = m_items->checkedId();
    update(RepaintArea());
}

// Takes over both controls but doesn't fit the window again; that happens only when the window
// itself is changed.
void CChildDlg3::OnItemChanged() {
    m_windowEntry = m_windowCombo->currentIndex();
    m_item = m_items->checkedId();
    update(RepaintArea());
}

void CChildDlg3::paintEvent(QPaintEvent* event) {
    CChildPage::paintEvent(event);
    QPainter painter(this);
    // The axes come first, so the ticks and bars are painted over them.
    DrawChartAxes(painter, ChartArea());
    PaintHistogram(painter, ChartRectOf(ChartArea()));
}

void CChildDlg3::PaintHistogram(QPainter& painter, const ChartRect& chart) const {
    const Histogram histogram = ComputeHistogram(ChartHistory(), m_item, Window());
    const int columns = static_cast<int>(histogram.counts.size());
    // With no columns only the axes remain on the page, and no column width is computed for a
    // count of zero.
    if (columns == 0) return;
    const int l = chart.left, b = chart.bottom;
    const int cw = HistogramColumnWidth(chart, columns);
    const int ys = HistogramStep(chart);

    painter.save();
    painter.setPen(SolidPen(kInk, 1));
    painter.setBrush(kBarFill);
    painter.setFont(PointFont("Arial", 7));
    painter.setBackgroundMode(Qt::TransparentMode);
    // Taken after setFont, because the labels are centred and right-aligned by their widths in
    // exactly this font.
    const QFontMetrics metrics = painter.fontMetrics();

    // The tick marks the right edge of column k, while the label is centred under that same
    // column, whose index is k - 1. With l = 100, cw = 20 and a label 12 wide, k = 2 puts the tick
    // at 140 and the label at 120 + 4 = 124.
    for (int k = 1; k <= columns; ++k) {
        LineTo(painter, l + k * cw, b - 4, l + k * cw, b + 4);
        const QString label = FromStd(HistogramColumnLabel(m_item, k - 1));
        TextAt(painter, l + (k - 1) * cw + (cw - metrics.horizontalAdvance(label)) / 2, b + 6, label);
    }
    // Ten marks, starting one step above the base line. A label ends 5 pixels left of the axis,
    // just clear of the tick that begins at l - 4, and is raised 7 pixels to sit beside it.
    for (int k = 1; k <= 10; ++k) {
        LineTo(painter, l - 4, b - k * ys, l + 4, b - k * ys);
        const QString label = QString::number(HistogramScaleValue(histogram.window, k));
        TextAt(painter, l - metrics.horizontalAdvance(label) - 5, b - k * ys - 7, label);
    }
    // The right edge of one bar is the left edge of the next, so there are no gaps. Zero counts
    // aren't skipped: their "0" is drawn too.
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

QString CChildDlg3::ToolTipAt(const QPoint& pos) const {
    const ChartRect chart = ChartRectOf(ChartArea());
    const int column = HistogramColumnAt(chart, HistogramColumnCount(m_item), pos.x(), pos.y());
    // A negative column means the point is outside the columns; the empty text tells event() to
    // hide the tip. The histogram is computed only for a real hit.
    if (column < 0) return {};
    return FromStd(HistogramColumnTip(ComputeHistogram(ChartHistory(), m_item, Window()), m_item, column));
}

bool CChildDlg3::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            const ChartRect chart = ChartRectOf(ChartArea());
            const int columns = HistogramColumnCount(m_item);
            const int cw = HistogramColumnWidth(chart, columns);
            // Looked up again because ToolTipAt returns only the text, while the tip's rectangle
            // needs the column. With chart.left = 100 and cw = 20, column 3 spans 20 pixels from x
            // = 160.
            const int column = HistogramColumnAt(chart, columns, help->pos().x(), help->pos().y());
            // The tip goes when the pointer leaves the column.
            QToolTip::showText(help->globalPos(), tip, this, QRect(chart.left + column * cw, chart.top, cw, chart.Height() + 1));
        }
        // Handled in both cases, so the base class never sees a tooltip event and can't show a tip
        // of its own.
        return true;
    }
    return CChildPage::event(event);
}

}  // namespace mirelk
