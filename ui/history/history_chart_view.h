#pragma once
// The chart beside the draw list: for the 33 entries from its first row on, the
// cells of each entry's red numbers (RGB(255,0,0)) and blue number (RGB(0,0,255))
// on a grid of RGB(0,64,64) lines, each with the token's own text in white; and
// the strip above it with the numbers 01..33 and 01..16. Both follow the game of
// the history they show: 大乐透's five front numbers in red cells of 01..35 and
// its two back numbers in blue cells of 01..12.

#include <QColor>
#include <QWidget>

#include "core/history.h"
#include "core/history_chart.h"

class QWheelEvent;

namespace mirelk {

inline const QColor kChartGridColour{0, 64, 64};
inline const QColor kChartRedColour{255, 0, 0};
inline const QColor kChartBlueColour{0, 0, 255};

class HistoryChart : public QWidget {
    Q_OBJECT
public:
    explicit HistoryChart(const DrawHistory& history, QWidget* parent = nullptr);

    int FirstRow() const { return firstRow_; }
    // Kept inside 0 .. number of entries; repaints when it changes.
    void SetFirstRow(int row);

signals:
    // The mouse wheel turned over the chart; the page scrolls the list by it
    // (and the chart with the list).
    void wheelTurned(QWheelEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    const DrawHistory& history_;
    int firstRow_ = 0;
};

class HistoryChartStrip : public QWidget {
    Q_OBJECT
public:
    explicit HistoryChartStrip(QWidget* parent = nullptr);
    // The numbers of the history's game (双色球 without one).
    explicit HistoryChartStrip(const DrawHistory& history, QWidget* parent = nullptr);
    // Its name for assistive tools, by the game shown; the page calls it when the game changes.
    void FollowGame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DrawHistory* history_ = nullptr;
};

}  // namespace mirelk
