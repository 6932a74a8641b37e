#pragma once
// The scoring page's result list: the rows of the last scoring run.

#include "core/text_reader.h"
#include "scoring/scoring_run.h"
#include "ui/controls/sort_list_model.h"

namespace mirelk {

class ScoringListModel : public SortListModel {
public:
    using SortListModel::SortListModel;

    // Replaces the rows by a new run, in input order, in one model reset; the
    // old rows stay until then. `mark`: the input's edit mark when the run
    // read its text.
    void SetRun(ScoringRun run, EditTrail::Mark mark);
    const ScoringRun& Run() const { return run_; }

protected:
    int RunRowCount() const override { return run_.RowCount(); }
    int ColumnCount() const override { return kScoringColumnCount; }
    std::string_view ColumnTitle(int column) const override { return ScoringColumnTitle(column); }
    std::string RunCellText(int runRow, int column) const override { return run_.CellText(runRow, column); }
    Qt::Alignment ColumnAlignment(int) const override { return Qt::AlignLeft; }
    const std::vector<int>& Order() const override { return run_.order; }
    std::string RunRowRefusal(int runRow) const override {
        if (run_.rows[static_cast<size_t>(runRow)].valid) return {};
        return std::string(LineRefusalText(run_.RefusalOf(runRow)));
    }
    int RunRowLine(int runRow) const override { return run_.LineNumberOf(runRow); }
    std::string_view RunRowText(int runRow) const override { return run_.LineText(runRow); }
    std::size_t RunRowOffset(int runRow) const override { return run_.rows[static_cast<size_t>(runRow)].lineOffset; }
    void SortRun(const SortState& state) override { SortScoringRows(run_, state); }

private:
    ScoringRun run_;
};

}  // namespace mirelk
