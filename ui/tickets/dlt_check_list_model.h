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
#include "ui/tickets/line_run_list_model.h"

namespace mirelk {

inline constexpr int kDltCheckFirstLevelColumn = 3;  // level L is column 2 + L

// SetRun replaces the rows by a new run, and the columns follow its rules.
class DltCheckListModel : public LineRunListModel<DltCheckRun> {
public:
    using LineRunListModel::LineRunListModel;

    // The columns of `prizes` while the list holds no rows (nothing checked
    // yet); a list of rows keeps the columns of the rules it was checked with.
    void ShowLevelsOf(const DltPrizeTable& prizes);
    // The whole list as CSV, in the list's order.
    CsvTable Csv() const;

protected:
    int ColumnCount() const override { return kDltCheckFirstLevelColumn + run_.prizes.levelCount; }
    std::string_view ColumnTitle(int column) const override;
    std::string RunCellText(int runRow, int column) const override;
    // The row number and the ticket on the left, the amount and the marks centred.
    Qt::Alignment ColumnAlignment(int column) const override {
        return column < kDltCheckFirstLevelColumn - 1 ? Qt::AlignLeft : Qt::AlignHCenter;
    }
    void SortRun(const SortState& state) override;
};

}  // namespace mirelk
