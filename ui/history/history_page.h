#pragma once
// The history page: shows the workspace's draws in the draw list with the chart
// beside it, and adds, deletes, saves, loads and downloads draws.

#include "core/history.h"
#include "ui/pages/page.h"

class QPushButton;

namespace mirelk {

class DrawListView;
class HistoryChart;
class HistoryChartStrip;
class HistoryListModel;

class HistoryPage : public Page {
    Q_OBJECT
public:
    explicit HistoryPage(Workspace& workspace, QWidget* parent = nullptr);

    DrawListView* List() const { return list_; }
    HistoryChart* Chart() const { return chart_; }
    // 添加, 删除 and 载入 are steps of the workspace's history stack.
    QUndoStack* UndoStack() const override;
    // Both games: the draws, the chart and the commands of the game in play.
    bool ServesGame(const GameDescription& game) const override;

    // The buttons.
    void OnLoad();
    void OnAdd();
    void OnDelete();
    void OnSave();
    void OnDownload();
    // "导入…" and "导出…": draws from a table kept elsewhere merged in after a
    // preview, and the history written as CSV (ui/history/history_transfer.h).
    void OnImport();
    void OnExport();

private:
    // The chart starts at the list's top visible row.
    void SyncChartToList();
    // Scrolls the list (and the chart with it) as little as brings `row` in sight.
    void ShowRow(int row);
    // After a load the list shows the newest rows and the chart starts at the
    // same row.
    void ShowNewestAfterLoad();
    // The chart and its strip as wide as the game's numbers need.
    void PlaceChartForGame();

    HistoryListModel* model_ = nullptr;
    DrawListView* list_ = nullptr;
    HistoryChartStrip* strip_ = nullptr;
    HistoryChart* chart_ = nullptr;
    int chartLeft_ = 0;
    int chartTop_ = 0;
    int stripTop_ = 0;
};

}  // namespace mirelk
