#pragma once
// The data analysis page. A histogram of one of 21 items (the twenty conditions
// and the red-ball frequency) over the newest N draws, recomputed at every paint.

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

    QComboBox* windowCombo_ = nullptr;
    QButtonGroup* items_ = nullptr;
    int item_ = 0;
    int windowEntry_ = 0;
};

}  // namespace mirelk
