#pragma once
// Page 2: data analysis. A histogram of one of 21 items (the twenty conditions
// and the red-ball frequency) over the newest N draws, recomputed at every paint.

#include <QString>

#include "core/chart_geometry.h"
#include "ui/pages/child_page.h"

class QButtonGroup;
class QComboBox;
class QFrame;

namespace mirelk {

class CChildDlg3 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg3(QWidget* parent = nullptr);

    // Fills the window list (10 … 3000) and selects "100" and the first item.
    void OnInitDialog() override;

    int SelectedItem() const { return m_item; }
    // N, the window of the selected entry.
    int Window() const;
    // The marker's rectangle, where the chart goes.
    QRect ChartArea() const;
    // The area a change of item or window repaints.
    QRect RepaintArea() const;

    // The tooltip over a point of the page: a column's value or range, its count
    // and its share of the draws counted; empty away from the columns.
    QString ToolTipAt(const QPoint& pos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void OnWindowChanged(int entry);
    void OnItemChanged();
    void PaintHistogram(QPainter& painter, const ChartRect& chart) const;

    QComboBox* m_windowCombo = nullptr;
    QButtonGroup* m_items = nullptr;
    QFrame* m_chartMarker = nullptr;
    int m_item = 0;
    int m_windowEntry = 0;
};

}  // namespace mirelk
