#pragma once
// The trend analysis page. One condition over 30 consecutive draws, oldest at the
// top, the newest on the lowest row (also when the history holds fewer); the
// vertical trackbar beside the chart scrolls through the history and starts at
// the 30 newest draws, and again whenever the history changes. For 大乐透 the
// radio buttons give way to the drop-down of its front and back conditions
// (core/chart_dlt.h).

#include <QString>

#include "core/chart_data.h"
#include "core/chart_geometry.h"
#include "ui/charts/chart_page.h"

class QButtonGroup;
class QComboBox;
class QSlider;

namespace mirelk {

struct HistoryChange;

class TrendPage : public ChartPage {
    Q_OBJECT
public:
    explicit TrendPage(Workspace& workspace, QWidget* parent = nullptr);

    int SelectedItem() const { return item_; }
    // The 大乐透 item chosen (DltTrendItems), 0 at first.
    int SelectedDltItem() const { return dltItem_; }
    bool ServesGame(const GameDescription& game) const override;
    // The history index of the draw in the top row: the trackbar's position.
    int FirstRow() const;
    QSlider* Trackbar() const { return trackbar_; }

    // The tooltip over a dot: the draw's issue, numbers and value; empty elsewhere.
    QString TipAt(const QPoint& pos, QRect* area = nullptr) const override;

protected:
    void PaintChart(QPainter& painter, const ChartRect& chart) const override;
    // The wheel over the chart moves the trackbar: away from the user shows older draws.
    void wheelEvent(QWheelEvent* event) override;

private:
    // The trend as shown: with fewer draws than rows they stand on the lowest
    // rows, the newest at the bottom as with a long history, not hanging from
    // the top over empty rows.
    Trend ShownTrend() const;

    void OnStateChanged();
    // The radio buttons for 双色球, the drop-down for 大乐透.
    void ShowItemsOfGame();
    bool PlaysDlt() const;
    // Sets the trackbar to 0 … D − 30 (0 with fewer than 30 draws). A new history
    // shows its 30 newest draws; after an added or deleted draw the thumb stays
    // where it was, or at the end when it was there.
    void FollowHistory(const HistoryChange& change);

    QButtonGroup* items_ = nullptr;
    QSlider* trackbar_ = nullptr;
    QComboBox* dltItems_ = nullptr;
    int item_ = 0;
    int dltItem_ = 0;
    int wheelDelta_ = 0;
};

}  // namespace mirelk
