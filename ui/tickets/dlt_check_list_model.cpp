/*
 * Gives a prize check list its column titles, cell texts, sort order and CSV, with the level
 * columns taken from the prize table kept in the run. Sorting rearranges order_ alone and
 * run_.rows stays in place, so a list row has to go through order_ before it can ask for a cell.
 */
#include "ui/tickets/dlt_check_list_model.h"

#include "prize/check_run.h"
#include "scoring/scoring_run.h"

namespace mirelk {

void DltCheckListModel::ShowLevelsOf(const DltPrizeTable& prizes) {
    // Existing rows hold levels of the table they were checked with, so swapping it would put
    // their marks under wrong titles.
    if (!run_.rows.empty()) return;
    beginResetModel();
    run_.prizes = prizes;
    endResetModel();
}

std::string_view DltCheckListModel::ColumnTitle(int column) const {
    if (column < kDltCheckFirstLevelColumn) return CheckColumnTitle(column);
    // Columns count from 0 and levels from 1: column 3 is level 1, column 9 is level 7.
    const int level = column - kDltCheckFirstLevelColumn + 1;
    return level <= run_.prizes.levelCount && level <= kDltLevelMax ? run_.prizes.name[static_cast<size_t>(level)]
                                                                    : std::string_view();
}

std::string DltCheckListModel::RunCellText(int runRow, int column) const {
    const DltCheckRow& r = run_.rows[static_cast<size_t>(runRow)];
    if (column == kCheckNumberColumn) return std::to_string(runRow + 1);
    if (column == kCheckLineColumn) return std::string(run_.LineText(runRow));
    if (column == kCheckAmountColumn) return r.valid ? std::to_string(run_.AmountOf(runRow)) : kInputErrorText;
    // A row of level 2 has its mark in column 3 - 1 + 2 = 4; level 0 marks none.
    return r.valid && r.level > 0 && column == kDltCheckFirstLevelColumn - 1 + r.level ? kPrizeMark : "";
}

void DltCheckListModel::SortRun(const SortState& state) {
    if (state.column == kCheckLineColumn) {
        SortByLineText(state.ascending);
        return;
    }
    // The level columns hold "√" or nothing, which both read as 0, as in the 双色球 list.
    std::vector<std::int64_t> keys(run_.rows.size(), 0);
    for (int row = 0; row < run_.RowCount(); ++row) {
        std::int64_t key = 0;
        if (state.column == kCheckNumberColumn)
            key = row + 1;
        else if (state.column == kCheckAmountColumn)
            key = run_.AmountOf(row);
        // Keys are stored by run row, the index order_ holds, not by the current list position.
        keys[static_cast<size_t>(row)] = key;
    }
    SortOrderByKey(order_, keys, state.ascending);
}

CsvTable DltCheckListModel::Csv() const {
    // The callbacks capture this model, so the table must be used before the model changes or goes
    // away.
    return {ColumnCount(), run_.RowCount(), [this](int column) { return ColumnTitle(column); },
            [this](int row, int column) { return RunCellText(order_[static_cast<std::size_t>(row)], column); }};
}

}  // namespace mirelk
