#pragma once
// The prize check page's result list: the rows of the last check.

#include "core/text_reader.h"
#include "prize/check_run.h"
#include "ui/controls/sort_list_model.h"

namespace mirelk {

class CheckListModel : public SortListModel {
public:
    using SortListModel::SortListModel;

    // Replaces the rows by a new run, in input order, in one model reset; the
    // old rows stay until then. `mark`: the input's edit mark when the run
    // read its text.
    void SetRun(CheckRun run, EditTrail::Mark mark);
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
    std::string_view RunRowText(int runRow) const override { return run_.LineText(runRow); }
    std::size_t RunRowOffset(int runRow) const override { return run_.rows[static_cast<size_t>(runRow)].lineOffset; }
    void SortRun(const SortState& state) override { SortCheckRows(run_, state); }

private:
    CheckRun run_;
};

}  // namespace mirelk
