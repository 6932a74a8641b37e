#include "ui/history/history_chart_view.h"

#include <QPainter>
#include <QWheelEvent>

#include "core/history_chart.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
// "Arial" 6 points at 96 dpi (the default sans font stands in for Arial), for
// the rare token that is not one or two digits ("7a").
QFont ChartFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(8);
    // Crisp glyphs, as a bitmap font draws them: no grey edges spilling onto the grid.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Writes `text` into the cell `left` … +9 wide, `top` … + `height` high: one or
// two digits in the pixel font, centred; anything else in the chart's font,
// clipped to the text box so it never crosses a grid line.
void DrawCellText(QPainter& painter, std::string_view text, int left, int top, int height, const QColor& colour) {
    const std::optional<ChartGlyphRun> run = ChartGlyphsIn(text, left, top, height);
    if (!run) {
        painter.setPen(colour);
        painter.drawText(QRect(left + kChartTextInset, top, kChartTextWidth, height), Qt::AlignCenter,
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    int x = run->left;
    for (char c : text) {
        for (int y = 0; y < kChartGlyphHeight; ++y) {
            const std::uint8_t row = ChartGlyphRow(c - '0', y);
            // Each run of set bits as one rectangle.
            for (int bit = 0; bit < kChartGlyphWidth;) {
                if (!(row & (1u << (kChartGlyphWidth - 1 - bit)))) {
                    ++bit;
                    continue;
                }
                int end = bit;
                while (end < kChartGlyphWidth && (row & (1u << (kChartGlyphWidth - 1 - end)))) ++end;
                painter.fillRect(x + bit, run->top + y, end - bit, 1, colour);
                bit = end;
            }
        }
        x += kChartGlyphWidth + kChartGlyphSpacing;
    }
}

// The vertical lines of the grid and of the strip (ChartColumnLines): 双色球
// x = 0, 10 .. 330 around the red columns, 331, then 341 .. 491 around the blue
// columns.
template <typename Draw>
void ForEachColumnLine(const GameDescription& game, Draw draw) {
    for (int x : ChartColumnLines(game)) draw(x);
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
    const GameDescription& game = history_.Game();
    const int width = ChartWidthOf(game);
    painter.fillRect(rect(), Qt::white);
    ForEachColumnLine(game, [&](int x) { painter.fillRect(x, 0, 1, kChartHeight, kChartGridColour); });
    for (int y = 0; y < kChartHeight; y += kChartRowHeight) painter.fillRect(0, y, width, 1, kChartGridColour);

    painter.setFont(ChartFont());
    for (int k = 0; k < kChartRows; ++k) {
        const int entry = firstRow_ + k;
        if (entry >= history_.Count()) break;
        const int top = kChartRowHeight * k;
        // The marks' texts point into the numbers text, which must outlive them.
        const std::string numbers = history_.NumbersText(entry);
        for (const ChartMark& mark : ChartMarks(numbers, game)) {
            painter.fillRect(mark.left, top + 1, kChartCellWidth, kChartRowHeight - 1,
                             mark.blue ? kChartBlueColour : kChartRedColour);
            DrawCellText(painter, mark.text, mark.left, top + 1, kChartRowHeight - 1, Qt::white);
        }
    }
}

void HistoryChart::wheelEvent(QWheelEvent* event) {
    event->ignore();
    emit wheelTurned(event);
}

HistoryChartStrip::HistoryChartStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("historyChartStrip"));
    FollowGame();
}

HistoryChartStrip::HistoryChartStrip(const DrawHistory& history, QWidget* parent) : HistoryChartStrip(parent) {
    history_ = &history;
    FollowGame();
}

void HistoryChartStrip::FollowGame() {
    const bool dlt = history_ && history_->Game().id == GameId::Dlt;
    setAccessibleName(texts::Q(dlt ? texts::kHistoryChartStripNameDlt : texts::kHistoryChartStripName));
}

void HistoryChartStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const GameDescription& game = history_ ? history_->Game() : Ssq;
    painter.fillRect(rect(), Qt::white);
    ForEachColumnLine(game, [&](int x) { painter.fillRect(x, 0, 1, kChartStripHeight, kChartGridColour); });
    painter.setFont(ChartFont());
    const auto label = [&](int left, int number, const QColor& colour) {
        const char digits[] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
        DrawCellText(painter, std::string_view(digits, 2), left, 0, kChartStripHeight, colour);
    };
    for (int front = 1; front <= game.front.pool; ++front) label(FrontCellLeft(front), front, kChartRedColour);
    for (int back = 1; back <= game.back.pool; ++back) label(BackCellLeft(game, back), back, kChartBlueColour);
}

}  // namespace mirelk
