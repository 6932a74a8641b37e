#pragma once
// The scoring page's result list while 大乐透 is in play: the rows of the last
// 大乐透 scoring run, in the list's order, formatted when painted.

#include <string_view>
#include <vector>

#include "scoring/dlt_scoring_run.h"
#include "scoring/list_csv.h"
#include "ui/tickets/line_run_list_model.h"

namespace mirelk {

class DltScoringListModel : public LineRunListModel<DltScoringRun> {
public:
    using LineRunListModel::LineRunListModel;

    // The lines, as typed and in the list's order, whose shown total is
    // strictly greater than `threshold`; "输入错误" rows read as 0.
    std::vector<std::string_view> LinesAboveThreshold(int threshold) const;
    // The whole list as CSV, in the list's order.
    CsvTable Csv() const;

protected:
    int ColumnCount() const override { return kDltScoringColumnCount; }
    std::string_view ColumnTitle(int column) const override { return DltScoringColumnTitle(column); }
    std::string RunCellText(int runRow, int column) const override { return run_.CellText(runRow, column); }
    Qt::Alignment ColumnAlignment(int) const override { return Qt::AlignLeft; }
    void SortRun(const SortState& state) override;
};

}  // namespace mirelk
