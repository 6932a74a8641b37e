/*
 * Sorts the scoring list, picks its lines above a threshold and exports it as CSV. Sorting and
 * threshold both compare totals in hundredths as shown, so they agree with what the user reads.
 * All three go through order_, whose entries index run_.rows.
 */
#include "ui/tickets/dlt_scoring_list_model.h"

#include "core/decimal_text.h"
#include "scoring/scoring_run.h"

namespace mirelk {

namespace {
constexpr int kNumberColumn = 0;
constexpr int kLineColumn = 1;
constexpr int kTotalColumn = 2;
constexpr int kFirstSubScoreColumn = 3;
}  // namespace

void DltScoringListModel::SortRun(const SortState& state) {
    // Cells compare as the list shows them: totals and sub-scores by their
    // two-decimal text, "输入错误" and empty cells as 0, as the 双色球 list does.
    if (state.column == kLineColumn) {
        SortByLineText(state.ascending);
        return;
    }
    // Column 3 gives 0, the first sub-score; the columns before it give negative values, which the
    // range check below keeps from indexing subScores.
    const int k = state.column - kFirstSubScoreColumn;
    std::vector<std::int64_t> keys(run_.rows.size(), 0);
    for (int row = 0; row < run_.RowCount(); ++row) {
        const DltScoredRow& r = run_.rows[static_cast<size_t>(row)];
        std::int64_t key = 0;
        if (state.column == kNumberColumn)
            key = row + 1;
        else if (!r.valid)
            key = 0;
        else if (state.column == kTotalColumn)
            key = ShownHundredths(r.total);
        else if (k >= 0 && k < kDltScoredCount)
            key = ShownHundredths(run_.ScoreOf(row).subScores[static_cast<size_t>(k)]);
        keys[static_cast<size_t>(row)] = key;
    }
    SortOrderByKey(order_, keys, state.ascending);
}

std::vector<std::string_view> DltScoringListModel::LinesAboveThreshold(int threshold) const {
    // Widened before multiplying so that a large threshold cannot overflow int. A threshold of 60
    // becomes 6000: a total shown as 60.00 stays out, 60.01 gets in.
    const std::int64_t limit = static_cast<std::int64_t>(threshold) * 100;
    std::vector<std::string_view> lines;
    for (int row : order_) {
        const DltScoredRow& r = run_.rows[static_cast<size_t>(row)];
        // An invalid row counts as 0, so it passes only a negative threshold.
        if ((r.valid ? ShownHundredths(r.total) : 0) > limit) lines.push_back(run_.LineText(row));
    }
    return lines;
}

CsvTable DltScoringListModel::Csv() const {
    return {kDltScoringColumnCount, run_.RowCount(), DltScoringColumnTitle,
            [this](int row, int column) { return run_.CellText(order_[static_cast<std::size_t>(row)], column); }};
}

}  // namespace mirelk
