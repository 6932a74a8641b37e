#pragma once
// The prize check page: checks of many single tickets against one draw of the
// history. It serves both games: each has its own input area and list, shown
// while it is in play, and the draw chosen last; 大乐透 is checked with the
// rules in force at the chosen draw (the list has a column per level of that
// version, the version is named) and, as the player chooses, with 追加.

#include <array>
#include <string>

#include "core/game.h"
#include "prize/check_run.h"
#include "prize/dlt_check_run.h"
#include "ui/pages/page.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace mirelk {

class CheckListModel;
class DltCheckListModel;
class IssueListModel;
class SortableTableView;
class TicketInputArea;

class PrizeCheckPage : public Page {
    Q_OBJECT
public:
    explicit PrizeCheckPage(Workspace& workspace, QWidget* parent = nullptr);

    // 撤销 and 重做 act on the input box of the game in play.
    TicketEdit* UndoBox() const override;
    bool ServesGame(const GameDescription& game) const override;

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

    // The input area and the list of the game in play.
    TicketInputArea* InputArea() const;
    SortableTableView* List() const;
    QComboBox* IssueList() const { return issues_; }
    QLabel* LevelCounts() const { return levelCounts_; }
    // 大乐透: "追加投注", and the rule version of the chosen draw («奖级规则：大乐透 19019 起»).
    QCheckBox* Additional() const { return additional_; }
    QLabel* RuleVersion() const { return ruleVersion_; }
    const CheckRun& LastRun() const;
    const DltCheckRun& LastDltRun() const;

private:
    struct GameChoice;
    void ShowLevelCounts(const GameChoice& counts);
    bool DltInPlay() const;
    // Shows the input area, list and counts of the game in play.
    void ShowGame();
    // 大乐透: the version of the chosen draw named, and the list's columns
    // following its levels while nothing is checked.
    void ShowChosenRules();
    void FitDltColumns();
    // The history index of the chosen draw (see OnCheck), -1 when none is.
    int ChosenDrawIndex(QString* refusal) const;
    void CheckDlt();

    TicketInputArea* input_ = nullptr;
    SortableTableView* list_ = nullptr;
    CheckListModel* model_ = nullptr;
    QComboBox* issues_ = nullptr;
    QLabel* levelCounts_ = nullptr;  // the tickets of each prize class of the last check
    TicketInputArea* dltInput_ = nullptr;
    SortableTableView* dltList_ = nullptr;
    DltCheckListModel* dltModel_ = nullptr;
    QCheckBox* additional_ = nullptr;
    QLabel* ruleVersion_ = nullptr;
    // Each game's counts text of its last check, and its draw chosen when it
    // was left (position and issue), put back when it is in play again.
    struct GameChoice {
        QString levelCounts;
        QString wonLevelCounts;  // the same without the levels no line won (大乐透)
        int choice = -1;
        std::string issue;
    };
    std::array<GameChoice, 2> games_{};
    GameId listedGame_ = GameId::Ssq;  // the game whose issues the chooser lists
    int fittedDltColumns_ = -1;        // the 大乐透 list's column count when last fitted
    IssueListModel* issueModel_ = nullptr;
    // The history's generation when the issue list was filled: while it holds,
    // entry k stands for exactly the k-th draw from the end.
    int filledGeneration_ = -1;
};

}  // namespace mirelk
