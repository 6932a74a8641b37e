#pragma once
// The prize check page's result list: the rows of the last check.

#include "core/text_reader.h"
#include "prize/check_run.h"
#include "ui/controls/sort_list_model.h"

namespace mirelk {

class CheckListModel : public SortListModel {
public:
    using SortListModel::SortListModel;

    // Replaces the rows by a new run, in input order.
    void SetRun(CheckRun run);
    const CheckRun& Run() const { return run_; }

protected:
    int RunRowCount() const override { return run_.RowCount(); }
    int ColumnCount() const override { return kCheckColumnCount; }
    std::string_view ColumnTitle(int column) const override { return CheckColumnTitle(column); }
    std::string RunCellText(int runRow, int column) const override { return run_.CellText(runRow, column); }
    // The row number and the ticket on the left, the amount and the marks centred.
    Qt::Alignment ColumnAlignment(int column) const override {
        return column <= kCheckLineColumn ? Qt::AlignLeft : Qt::AlignHCenter;
    }
    const std::vector<int>& Order() const override { return run_.order; }
    std::string RunRowRefusal(int runRow) const override {
        if (run_.rows[static_cast<size_t>(runRow)].valid) return {};
        return std::string(LineRefusalText(run_.RefusalOf(runRow)));
    }
    int RunRowLine(int runRow) const override { return run_.LineNumberOf(runRow); }
    void SortRun(const SortState& state) override { SortCheckRows(run_, state); }

private:
    CheckRun run_;
};

}  // namespace mirelk
