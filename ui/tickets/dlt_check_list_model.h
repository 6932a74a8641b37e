#pragma once
// The prize check page's result list while 大乐透 is in play: the rows of the
// last 大乐透 check, with one column per level of the rule version the draw was
// checked with ("序号", "单式", "奖金(元)", then that version's level names),
// so a draw of the nine-level rules shows nine and one of the seven-level rules
// seven. Before any check the columns follow the chosen draw's version.

#include <string_view>
#include <vector>

#include "prize/dlt_check_run.h"
#include "scoring/list_csv.h"
#include "ui/controls/sort_list_model.h"

namespace mirelk {

inline constexpr int kDltCheckFirstLevelColumn = 3;  // level L is column 2 + L

class DltCheckListModel : public SortListModel {
public:
    using SortListModel::SortListModel;

    // Replaces the rows by a new run, in input order, in one model reset; the
    // columns follow the run's rules. `mark`: the input's edit mark when the
    // run read its text.
    void SetRun(DltCheckRun run, EditTrail::Mark mark);
    const DltCheckRun& Run() const { return run_; }
    // The columns of `prizes` while the list holds no rows (nothing checked
    // yet); a list of rows keeps the columns of the rules it was checked with.
    void ShowLevelsOf(const DltPrizeTable& prizes);
    // The whole list as CSV, in the list's order.
    CsvTable Csv() const;

protected:
    int RunRowCount() const override { return run_.RowCount(); }
    int ColumnCount() const override { return kDltCheckFirstLevelColumn + run_.prizes.levelCount; }
    std::string_view ColumnTitle(int column) const override;
    std::string RunCellText(int runRow, int column) const override;
    // The row number and the ticket on the left, the amount and the marks centred.
    Qt::Alignment ColumnAlignment(int column) const override {
        return column < kDltCheckFirstLevelColumn - 1 ? Qt::AlignLeft : Qt::AlignHCenter;
    }
    const std::vector<int>& Order() const override { return order_; }
    std::string RunRowRefusal(int runRow) const override;
    int RunRowLine(int runRow) const override {
        return static_cast<int>(run_.rows[static_cast<size_t>(runRow)].lineNumber);
    }
    std::string_view RunRowText(int runRow) const override { return run_.LineText(runRow); }
    std::size_t RunRowOffset(int runRow) const override { return run_.rows[static_cast<size_t>(runRow)].lineOffset; }
    void SortRun(const SortState& state) override;

private:
    DltCheckRun run_;
    std::vector<int> order_;  // the list's order, as indices into run_.rows
};

}  // namespace mirelk
