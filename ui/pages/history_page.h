#pragma once
// The history page: shows the workspace's draws in the draw list with the chart
// beside it, and adds, deletes, saves, loads and downloads draws.

#include "core/history.h"
#include "core/history_replace.h"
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

    // Replaces the store with "his.xml" of the data directory and reports the
    // outcome: on success the draw count in the status line; when the file cannot
    // be opened the error in the status line and one diagnostic line on standard
    // output, leaving the store and the statistics as they were; on a malformed
    // line the format message box, keeping the draws before it. After every load
    // that opened the file the list shows the newest 33 rows, the chart starts at
    // the same row; the workspace recomputes BallStats over the analysis window and
    // tells every page. Returns whether the file could be opened.
    bool LoadHistory();

    DrawListView* List() const { return list_; }
    HistoryChart* Chart() const { return chart_; }

    // Writes the list as "his.xml" after the questions "保存" asks (a file not
    // read whole is kept as "his.xml.bak" first). Returns whether it was written.
    bool SaveHistory();

    // The five buttons.
    void OnLoad();
    void OnAdd();
    void OnDelete();
    void OnSave();
    void OnDownload();

private:
    // The Yes/No question (No by default) before a download with fewer draws than
    // the loaded history replaces it.
    HistoryReplaceChoice AskReplaceWithFewerDraws(int newCount, int loadedCount);
    // A Yes/No question, No by default; true for Yes.
    bool Ask(const QString& text, const char* objectName);
    // Before "载入" or a download replaces edits not yet saved: true to go on.
    bool MayDiscardEdits(const char* command);
    // Whether "his.xml" is a file the store does not hold whole: replacing it
    // would lose what is only in the file.
    bool FileNotHeldWhole() const;
    QPushButton* AddButton(const char* name, const char* text, const QRect& rect, void (HistoryPage::*handler)());
    // The chart starts at the list's top visible row.
    void SyncChartToList();
    // Keeps the current file as "his.xml.bak"; false (with the reason in the
    // status line) when it cannot.
    bool BackUpHistoryFile();

    HistoryListModel* model_ = nullptr;
    DrawListView* list_ = nullptr;
    HistoryChartStrip* strip_ = nullptr;
    HistoryChart* chart_ = nullptr;
};

}  // namespace mirelk
