#include "ui/history/history_chart_view.h"

#include <QPainter>

#include "core/history_chart.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
// "Arial" 6 points at 96 dpi; the default sans font stands in for Arial.
QFont ChartFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(8);
    // Crisp glyphs, as a bitmap font draws them: no grey edges spilling onto the grid.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The vertical lines of the grid and of the strip: x = 0, 10 .. 330 around the
// red columns, 331, then 341 .. 491 around the blue columns.
template <typename Draw>
void ForEachColumnLine(Draw draw) {
    for (int x = 0; x <= 330; x += 10) draw(x);
    draw(331);
    for (int x = 341; x <= 491; x += 10) draw(x);
}
}  // namespace

HistoryChart::HistoryChart(const DrawHistory& history, QWidget* parent) : QWidget(parent), history_(history) {
    setObjectName(QStringLiteral("historyChart"));
    setAccessibleName(texts::Q(texts::kHistoryChartName));
}

void HistoryChart::SetFirstRow(int row) {
    row = ClampChartFirstRow(row, history_.Count());
    if (row == firstRow_) return;
    firstRow_ = row;
    update();
}

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, 0, kChartWidth, kChartHeight, Qt::white);
    ForEachColumnLine([&](int x) { painter.fillRect(x, 0, 1, kChartHeight, kChartGridColour); });
    for (int y = 0; y < kChartHeight; y += kChartRowHeight) painter.fillRect(0, y, kChartWidth, 1, kChartGridColour);

    painter.setFont(ChartFont());
    painter.setPen(Qt::white);
    for (int k = 0; k < kChartRows; ++k) {
        const int entry = firstRow_ + k;
        if (entry >= history_.Count()) break;
        const int top = kChartRowHeight * k;
        for (const ChartMark& mark : ChartMarks(history_.NumbersText(entry))) {
            painter.fillRect(mark.left, top + 1, kChartCellWidth, kChartRowHeight - 1,
                             mark.blue ? kChartBlueColour : kChartRedColour);
            // The text's top-left corner one pixel below the cell's top, not clipped.
            painter.drawText(QRect(mark.left, top + 2, kChartWidth, kChartRowHeight), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromStdString(std::string(mark.text)));
        }
    }
}

HistoryChartStrip::HistoryChartStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("historyChartStrip"));
    setAccessibleName(texts::Q(texts::kHistoryChartStripName));
}

void HistoryChartStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, 0, kChartWidth, kChartStripHeight, Qt::white);
    ForEachColumnLine([&](int x) { painter.fillRect(x, 0, 1, kChartStripHeight, kChartGridColour); });
    painter.setFont(ChartFont());
    const auto label = [&](int left, int number, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRect(left - 1, 0, kChartCellWidth + 2, kChartStripHeight), Qt::AlignCenter,
                         QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
    };
    for (int red = 1; red <= kRedMax; ++red) label(RedCellLeft(red), red, kChartRedColour);
    for (int blue = 1; blue <= kBlueMax; ++blue) label(BlueCellLeft(blue), blue, kChartBlueColour);
}

}  // namespace mirelk
