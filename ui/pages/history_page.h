#pragma once
// Page 1: draw history (dialog 131). Owns the run's one DrawHistory, shows it in
// the draw list with the chart beside it, and adds, deletes, saves, loads and
// downloads draws.

#include "core/history.h"
#include "core/history_replace.h"
#include "ui/pages/child_page.h"

class QPushButton;

namespace mirelk {

class CMyListCtrl;
class CHistoryChart;
class CHistoryChartStrip;
class HistoryListModel;

class CChildDlg2 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg2(QWidget* parent = nullptr);

    void OnInitDialog() override;

    // Replaces the store with "his.xml" of the data directory and reports the
    // outcome: on success the draw count in the status line; when the file cannot
    // be opened the error in the status line and one diagnostic line on standard
    // output, leaving the store and the statistics as they were; on a malformed
    // line the format message box, keeping the draws before it. After every load
    // that opened the file the list shows the newest 33 rows, the chart starts at
    // the same row, BallStats is recomputed over the analysis window and the prize
    // check page refills its issue list. Returns whether the file could be opened.
    bool LoadHistory();

    const DrawHistory& History() const { return m_history; }
    DrawHistory& History() { return m_history; }

    CMyListCtrl* List() const { return m_list; }
    CHistoryChart* Chart() const { return m_chart; }
    // The line that stopped the last load, 0 when it read the whole file.
    int IncompleteLoadLine() const { return m_incompleteLoadLine; }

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
    QPushButton* AddButton(const char* name, const char* text, const QRect& rect, void (CChildDlg2::*handler)());
    // The chart starts at the list's top visible row.
    void SyncChartToList();
    // Keeps the current file as "his.xml.bak"; false (with the reason in the
    // status line) when it cannot.
    bool BackUpHistoryFile();

    DrawHistory m_history;
    HistoryListModel* m_model = nullptr;
    CMyListCtrl* m_list = nullptr;
    CHistoryChartStrip* m_strip = nullptr;
    CHistoryChart* m_chart = nullptr;
    int m_incompleteLoadLine = 0;
};

}  // namespace mirelk
