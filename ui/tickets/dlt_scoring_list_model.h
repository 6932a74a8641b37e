#pragma once
// The scoring page's result list while 大乐透 is in play: the rows of the last
// 大乐透 scoring run, in the list's order, formatted when painted.

#include <string_view>
#include <vector>

#include "scoring/dlt_scoring_run.h"
#include "scoring/list_csv.h"
#include "ui/controls/sort_list_model.h"

namespace mirelk {

class DltScoringListModel : public SortListModel {
public:
    using SortListModel::SortListModel;

    // Replaces the rows by a new run, in input order, in one model reset.
    // `mark`: the input's edit mark when the run read its text.
    void SetRun(DltScoringRun run, EditTrail::Mark mark);
    const DltScoringRun& Run() const { return run_; }

    // The lines, as typed and in the list's order, whose shown total is
    // strictly greater than `threshold`; "输入错误" rows read as 0.
    std::vector<std::string_view> LinesAboveThreshold(int threshold) const;
    // The whole list as CSV, in the list's order.
    CsvTable Csv() const;

protected:
    int RunRowCount() const override { return run_.RowCount(); }
    int ColumnCount() const override { return kDltScoringColumnCount; }
    std::string_view ColumnTitle(int column) const override { return DltScoringColumnTitle(column); }
    std::string RunCellText(int runRow, int column) const override { return run_.CellText(runRow, column); }
    Qt::Alignment ColumnAlignment(int) const override { return Qt::AlignLeft; }
    const std::vector<int>& Order() const override { return order_; }
    std::string RunRowRefusal(int runRow) const override;
    int RunRowLine(int runRow) const override {
        return static_cast<int>(run_.rows[static_cast<size_t>(runRow)].lineNumber);
    }
    std::string_view RunRowText(int runRow) const override { return run_.LineText(runRow); }
    std::size_t RunRowOffset(int runRow) const override { return run_.rows[static_cast<size_t>(runRow)].lineOffset; }
    void SortRun(const SortState& state) override;

private:
    DltScoringRun run_;
    std::vector<int> order_;  // the list's order, as indices into run_.rows
};

}  // namespace mirelk
