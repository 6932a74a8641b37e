#pragma once
// Page 4: trend analysis. One condition over 30 consecutive draws, oldest at the
// top; the vertical trackbar beside the chart scrolls through the history and
// starts at the 30 newest draws.

#include <QString>

#include "core/chart_geometry.h"
#include "ui/pages/child_page.h"

class QButtonGroup;
class QFrame;
class QSlider;

namespace mirelk {

class CChildDlg5 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg5(QWidget* parent = nullptr);

    // Sets the trackbar to 0 … D − 30 (0 with fewer than 30 draws) and puts it at
    // the end, so the 30 newest draws show.
    void OnInitDialog() override;

    int SelectedItem() const { return m_item; }
    // The history index of the draw in the top row: the trackbar's position.
    int FirstRow() const;
    QSlider* Trackbar() const { return m_trackbar; }
    QRect ChartArea() const;
    QRect RepaintArea() const;

    // The tooltip over a dot: the draw's issue, numbers and value; empty elsewhere.
    QString ToolTipAt(const QPoint& pos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    // The wheel over the chart moves the trackbar: away from the user shows older draws.
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnStateChanged();
    void PaintTrend(QPainter& painter, const ChartRect& chart) const;

    QButtonGroup* m_items = nullptr;
    QSlider* m_trackbar = nullptr;
    QFrame* m_chartMarker = nullptr;
    int m_item = 0;
    int m_wheelDelta = 0;
};

}  // namespace mirelk
