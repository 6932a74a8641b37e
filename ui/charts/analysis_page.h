#pragma once
// The data analysis page. A histogram of one of 21 items (the twenty conditions
// and the red-ball frequency) over the newest N draws, recomputed at every paint.
// For 大乐透 the radio buttons give way to the drop-down of its items
// (core/chart_dlt.h: the front and back conditions and frequencies).

#include <QString>

#include "core/chart_geometry.h"
#include "ui/charts/chart_page.h"

class QButtonGroup;
class QComboBox;
class QLabel;

namespace mirelk {

class AnalysisPage : public ChartPage {
    Q_OBJECT
public:
    // Fills the window list (10 … 3000) and selects "100" and the first item.
    explicit AnalysisPage(Workspace& workspace, QWidget* parent = nullptr);

    int SelectedItem() const { return item_; }
    // The 大乐透 item chosen (DltHistogramItems), 0 at first.
    int SelectedDltItem() const { return dltItem_; }
    bool ServesGame(const GameDescription& game) const override;
    // N, the window of the selected entry.
    int Window() const;
    // The tooltip over a point of the page: a column's value or range, its count
    // and its share of the draws counted; empty away from the columns.
    QString TipAt(const QPoint& pos, QRect* area = nullptr) const override;

protected:
    void PaintChart(QPainter& painter, const ChartRect& chart) const override;

private:
    // Sizes the window drop-down and its list for four digits inside `group`,
    // beside its label.
    void FitWindowCombo(QLabel* label, const QRect& group);
    void OnWindowChanged(int entry);
    void OnItemChanged();
    // The radio buttons for 双色球, the drop-down for 大乐透.
    void ShowItemsOfGame();
    bool PlaysDlt() const;

    QComboBox* windowCombo_ = nullptr;
    QButtonGroup* items_ = nullptr;
    QComboBox* dltItems_ = nullptr;
    int item_ = 0;
    int dltItem_ = 0;
    int windowEntry_ = 0;
};

}  // namespace mirelk
