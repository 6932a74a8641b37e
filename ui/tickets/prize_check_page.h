#pragma once
// The prize check page: checks of many single tickets against one draw of the history.

#include "prize/check_run.h"
#include "ui/pages/page.h"

class QComboBox;
class QLabel;

namespace mirelk {

class CheckListModel;
class IssueListModel;
class SortableTableView;
class TicketInputArea;

class PrizeCheckPage : public Page {
    Q_OBJECT
public:
    explicit PrizeCheckPage(Workspace& workspace, QWidget* parent = nullptr);

    // 撤销 and 重做 act on the input box.
    TicketEdit* UndoBox() const override;

    // Refills the issue drop-down from the current history, newest first, and
    // selects the first entry. Runs at creation, whenever the history is replaced
    // (a load or a download) and on "读取开奖".
    void FillIssueList();

    // "中将核对": checks every input line against the draw whose issue the
    // drop-down shows, and shows the total in the status line.
    void OnCheck();
    // "从文件导入".
    void OnImport();
    // "导出表格(CSV)…": asks for a file, then ExportCsv.
    void OnExportCsv();
    // The whole list, every column, in its order, to `file` as CSV.
    bool ExportCsv(const QString& file);

    TicketInputArea* InputArea() const { return input_; }
    SortableTableView* List() const { return list_; }
    QComboBox* IssueList() const { return issues_; }
    QLabel* LevelCounts() const { return levelCounts_; }
    const CheckRun& LastRun() const;

private:
    void ShowLevelCounts(const QString& text);

    TicketInputArea* input_ = nullptr;
    SortableTableView* list_ = nullptr;
    CheckListModel* model_ = nullptr;
    QComboBox* issues_ = nullptr;
    QLabel* levelCounts_ = nullptr;  // the tickets of each prize class of the last check
    IssueListModel* issueModel_ = nullptr;
    // The history's generation when the issue list was filled: while it holds,
    // entry k stands for exactly the k-th draw from the end.
    int filledGeneration_ = -1;
};

}  // namespace mirelk
