#pragma once
// The 复式筛选 page while 大乐透 is in play: 35 front and 12 back balls with
// their bankers, the count and cost (追加 included), the expansion, the
// wheel reduction of the front numbers with 生成/检查旋转矩阵…, the
// filter over every front row shown and the four back rows (the other front
// rows, sets and groups as the settings hold them) with 容错 and the funnel,
// and the list with its export. Laid out as the 双色球 page, in the same
// fixed size. The panel keeps its own selection and lists, so they stay as
// they were while 双色球 is in play; its edits are steps of the 大乐透
// selection stack, its filter is the workspace's "GuoLvDlt".

#include <QPointer>
#include <QUndoCommand>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "core/game_filter.h"
#include "core/text.h"
#include "screening/dlt_compound.h"
#include "screening/filter_funnel.h"
#include "screening/ticket_store.h"
#include "screening/wheel_figures.h"
#include "screening/wheel_guarantee.h"
#include "settings/app_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace mirelk {

class ResultListModel;
class Workspace;
class ZoneBallButton;
enum class BallZone;

// What one selection edit changes: the ball states of both zones, 追加 and
// the wheel reduction's guarantee (an item of OfferedGuarantees(GameId::Dlt)).
struct DltSelection {
    DltFrontStates front{};
    DltBackStates back{};
    bool additional = false;
    int guarantee = 0;
    bool operator==(const DltSelection&) const = default;
};

// The text of position `position` of a 大乐透 row's bound list (zone codes in three digits).
QString DltBoundText(int item, int position);

class DltScreeningPanel : public QWidget {
    Q_OBJECT
public:
    explicit DltScreeningPanel(Workspace& workspace, QWidget* parent = nullptr);
    ~DltScreeningPanel() override;

    const DltSelection& Selection() const { return selection_; }
    // Puts the selection back as an undo step holds it.
    void RestoreSelection(const DltSelection& selection);
    // The shown list: the expansion or the filter's result.
    std::span<const Ticket> ShownTickets() const;
    // Writes the shown list, one line a ticket with the settings' separators,
    // to `path` (replaced through a temporary file). False with the reason in
    // `error` when nothing was written.
    bool ExportTo(const QString& path, QString* error);
    // The selection as a scheme file ("复式选号方案" of the data folder), and
    // back: a scheme of 双色球, or one that does not read, is refused with a
    // message and changes nothing; a loaded one is one undo step.
    void SaveScheme();
    void LoadScheme(const QString& file);
    // The ball button of page ball `ball` (1..35 front, 36..47 back, as the
    // ball tips count them), or null.
    const QWidget* BallWidget(int ball) const;
    // The guarantee the drop-down holds.
    Guarantee ChosenGuarantee() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The condition rows: the twenty front rows of the 双色球 page, then the four back rows.
    static constexpr int kFrontRows = 20;
    static constexpr int kRows = kFrontRows + 4;

    void CreateSelection();
    void CreateReduction();
    void CreateBackConditions();
    void CreateFrontConditions();
    void CreateResult();
    // One row: check box, lower bound, label, upper bound at dialog units (x, y).
    void CreateRow(int row, int item, int x, int y);

    void BallClicked(BallZone zone, int number, bool right);
    void Edit(const DltSelection& next, const QString& stepName);
    void ShowSelection();
    // The omission figures, for assistive tools (the page paints them under the balls).
    void ShowOmissions();
    void ShowConditionFilter();
    // The backtest tooltips of the rows and of the filter label (with the last run's funnel).
    void ShowBacktestTips();
    void RowsChanged(int row, int part);
    void ToleranceChosen(int tolerance);
    // Lists the compound's tickets; false (the list as it was) when there are
    // too few balls or the player cancelled.
    bool Expand();
    // 过滤全复式: the whole compound as it stands, expanded first.
    void RunFilter();
    // 过滤缩水结果: the reduction as last shown, with the figures of the
    // filtered reduction over the draws that pass, in the same job.
    void FilterReduction();
    // Where the filter menu opens: below the button, above it at the screen's foot.
    QPoint FilterMenuPosition() const;
    // The reduction's count, ratio and coverage figures for the balls, the
    // guarantee and the coverage rate as they stand (no tickets made).
    void ShowReductionFigures();
    // Makes the reduction's tickets and shows them ("默认缩水结果").
    void ShowReduction();
    void GenerateWheel();
    void CheckWheel();
    void ExportTickets();
    void CopyTickets();
    void ShowList();
    // Which list is shown, and in red when the balls or (for the filtered list)
    // the rows have changed since it was made.
    void ShowListNote();
    DltCompound Compound() const;
    Separators ChosenSeparators() const;
    QString ShowStatus(const QString& text) const;

    Workspace& workspace_;
    DltSelection selection_;
    std::array<ZoneBallButton*, DltShape::kFrontPool> frontButtons_{};
    std::array<ZoneBallButton*, DltShape::kBackPool> backButtons_{};
    std::array<int, kRows> rowItems_{};  // the filter item of each row
    std::array<QCheckBox*, kRows> checks_{};
    std::array<QComboBox*, kRows> lowers_{};
    std::array<QComboBox*, kRows> uppers_{};
    std::array<QLabel*, kRows> labels_{};
    QCheckBox* additional_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* filterLabel_ = nullptr;
    QPushButton* filterButton_ = nullptr;
    QMenu* filterMenu_ = nullptr;  // "dltFilterMenu"
    QLabel* listNote_ = nullptr;
    QComboBox* guarantee_ = nullptr;
    QLabel* reductionLabel_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QComboBox* numberSeparator_ = nullptr;
    QComboBox* zoneSeparator_ = nullptr;
    QTableView* resultList_ = nullptr;
    ResultListModel* model_ = nullptr;

    // The expansion of the compound as last expanded, and the filter's result.
    std::unique_ptr<TicketStore> expansion_;
    int expansionBackCombinations_ = 0;
    std::unique_ptr<TicketStore> filtered_;
    bool showFiltered_ = false;
    bool filteredReduction_ = false;  // the filtered list was made of the reduction
    // The figures of the filtered reduction, over the draws that pass; none
    // once another list is made.
    std::optional<WheelCoverage> filteredFigures_;
    std::unique_ptr<TicketStore> reduction_;  // the reduction as last shown
    bool showReduction_ = false;
    int listCoverage_ = 0;             // the coverage rate the shown reduction was made at
    DltSelection listSelection_;       // the balls the shown list was made of
    DltSelection reductionSelection_;  // the balls and guarantee the reduction was made of
    FilterSettings listFilter_;        // the rows the filtered list was made with
    DltFilterFunnel funnel_{};
    bool haveFunnel_ = false;
};

// An undo step of the 大乐透 selection. The edit has been made already: the
// first redo, when the step is pushed, leaves the selection as it is.
class DltSelectionStep final : public QUndoCommand {
public:
    DltSelectionStep(DltScreeningPanel& panel, const DltSelection& before, const DltSelection& after,
                     const QString& text);
    void redo() override;
    void undo() override;

private:
    QPointer<DltScreeningPanel> panel_;
    DltSelection before_;
    DltSelection after_;
    bool done_ = true;
};

}  // namespace mirelk
