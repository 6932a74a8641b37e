#pragma once
// The single-ticket scoring page. Tickets typed, pasted, drawn at random or
// imported into the input area are scored against the whole history; the
// tickets above a threshold go to a file or the clipboard; the input can be
// thinned by a random pick or by the screening page's conditions. It serves
// both games: each has its own input area and list, shown while it is in play,
// so switching keeps each game's tickets and scores as they were.

#include <functional>

#include "scoring/dlt_scoring_run.h"
#include "scoring/input_area.h"
#include "scoring/scoring_run.h"
#include "scoring/ticket_random.h"
#include "ui/pages/page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace mirelk {

class SortableTableView;
class ScoringListModel;
class DltScoringListModel;
class TicketInputArea;

class ScoringPage : public Page {
    Q_OBJECT
public:
    explicit ScoringPage(Workspace& workspace, QWidget* parent = nullptr);

    // 撤销 and 重做 act on the input box of the game in play.
    TicketEdit* UndoBox() const override;
    bool ServesGame(const GameDescription& game) const override;

    // The buttons' commands.
    void OnScore();   // "投注评分"
    void OnExport();  // "导出文件"
    void OnCopy();    // "复制到剪贴板"
    // "导出表格(CSV)…": asks for a file, then ExportCsv.
    void OnExportCsv();
    // The whole list, every column, in its order, to `file` as CSV.
    bool ExportCsv(const QString& file);
    void OnRandom();  // "随机N注到输入"
    void OnClear();   // "清空输入区"
    void OnImport();  // "从文件导入"
    void OnPick();    // "从输入中机选N注"
    void OnFilter();  // "用“复式筛选”界面中条件过滤"
    void OnReplay();  // "历史回测"

    // The input area and the list of the game in play.
    TicketInputArea* InputArea() const;
    SortableTableView* List() const;
    const ScoringRun& LastRun() const;
    const DltScoringRun& LastDltRun() const;

    // The fields as the page reads them (empty reads as 0).
    int PickN() const;
    int RandomN() const;
    int Threshold() const;

private:
    // The page in steps: the input area with the commands that change it, the
    // scoring row above the list, the list.
    void MakeInputColumn();
    void MakeScoreRow();
    void MakeList();
    void ShowPickN(int pickN);
    bool DltInPlay() const;
    // Shows the input area and list of the game in play.
    void ShowGame();
    void ScoreDlt();
    // After a command replaced the input (one undo step of the box, named after
    // the `command`'s button): pick N follows its line count.
    void Apply(const InputUpdate& update, const char* command);
    // Runs a command that replaces the input on a worker thread, then applies it.
    void RunInputCommand(const QString& label, const char* name, const std::function<InputUpdate()>& command);
    std::vector<std::string_view> SelectedLines() const;

    TicketInputArea* input_ = nullptr;
    SortableTableView* list_ = nullptr;
    ScoringListModel* model_ = nullptr;
    TicketInputArea* dltInput_ = nullptr;
    SortableTableView* dltList_ = nullptr;
    DltScoringListModel* dltModel_ = nullptr;
    QLineEdit* pickN_ = nullptr;
    QLineEdit* randomN_ = nullptr;
    QComboBox* threshold_ = nullptr;
    TicketRandom random_;
};

}  // namespace mirelk
