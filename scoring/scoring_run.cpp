/*
 * Scores an input text against one set of tables and serves the result as a list: titles, cell
 * texts, sorting and the lines above a threshold. Sorting permutes only `order`; the rows stay
 * where scoring put them, so a row index means the same line after any sort. Condition values and
 * sub-scores are worked out from a row's bits on request, while the total is read from the row.
 */
#include "scoring/scoring_run.h"

#include <numeric>

#include "core/condition_bits.h"
#include "core/condition_judge.h"
#include "core/decimal_text.h"
#include "scoring/score_text.h"

namespace mirelk {

std::string_view ScoringColumnTitle(int column) {
    switch (column) {
        case kScoringNumberColumn: return "序号";
        case kScoringLineColumn: return "单式";
        case kScoringTotalColumn: return "总得分值";
        default: break;
    }
    // Column 3 gives k = 0, the first condition. The range check also stops negative columns
    // before they reach the table.
    const int k = column - kScoringFirstSubScoreColumn;
    if (k < 0 || k >= kScoredConditionCount) return {};
    return ConditionTable()[static_cast<size_t>(k)].scoreTitle;
}

SortKind ScoringColumnSortKind(int column) {
    if (column == kScoringNumberColumn) return SortKind::Integer;
    if (column == kScoringLineColumn) return SortKind::Text;
    return SortKind::Number;
}

ConditionValues ScoringRun::ValuesOf(int row) const {
    return ConditionValuesOfBits(rows[static_cast<size_t>(row)].frontBits);
}

double ScoringRun::SubScoreOf(int row, ConditionKind kind) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return r.valid ? SubScore(tables, kind, ValuesOf(row)[static_cast<size_t>(Index(kind))]) : 0.0;
}

TicketScore ScoringRun::ScoreOf(int row) const {
    TicketScore score = ScoreConditionValues(tables, ValuesOf(row));
    // The stored total replaces the one just computed, so it is the same number that CellText
    // shows and the sort compares.
    score.total = rows[static_cast<size_t>(row)].total;
    return score;
}

std::string ScoringRun::CellText(int row, int column) const {
    const auto& r = rows[static_cast<size_t>(row)];
    // Counts from the row's place in `rows`, not in `order`, so the number travels with its line
    // when the list is sorted.
    if (column == kScoringNumberColumn) return std::to_string(row + 1);
    if (column == kScoringLineColumn) return std::string(LineText(row));
    if (column == kScoringTotalColumn) return r.valid ? Fixed2(r.total) : kInputErrorText;
    const int k = column - kScoringFirstSubScoreColumn;
    if (!r.valid || k < 0 || k >= kScoredConditionCount) return {};
    std::string cell;
    AppendSubScore(cell, KindAt(k), SubScoreOf(row, KindAt(k)), ValuesOf(row)[static_cast<size_t>(k)]);
    return cell;
}

std::optional<ScoringRun> ScoreInputText(const ScoreTables& tables, std::string inputText, const RunControl& control) {
    ScoringRun run;
    run.tables = tables;
    run.text = std::move(inputText);
    if (!ScoreLines<SsqShape>(run, control)) return std::nullopt;
    run.order.resize(run.rows.size());
    std::iota(run.order.begin(), run.order.end(), 0);
    return run;
}

std::optional<ScoringRun> RunScoring(const DrawHistory& history, std::string inputText, const RunControl& control) {
    return ScoreInputText(BuildScoreTables(history), std::move(inputText), control);
}

ScoringRun RunScoring(const DrawHistory& history, std::string inputText) {
    // Only a cancelled run gives nullopt, and nothing else can reach this temporary RunControl to
    // cancel it, so there is a value to dereference.
    return *RunScoring(history, std::move(inputText), RunControl{});
}

void SortScoringRows(ScoringRun& run, const SortState& state) {
    const int column = state.column;
    if (column == kScoringLineColumn) {
        SortOrderByText(
            run.order, [&](int row) { return run.LineText(row); }, state.ascending);
        return;
    }
    // Keys are indexed by row, not by position in the list, because `order` holds row indices.
    std::vector<std::int64_t> keys(run.rows.size(), 0);
    const int k = column - kScoringFirstSubScoreColumn;
    for (int row = 0; row < run.RowCount(); ++row) {
        const auto& r = run.rows[static_cast<size_t>(row)];
        std::int64_t key = 0;
        if (column == kScoringNumberColumn)
            key = row + 1;
        else if (!r.valid)
            key = 0;  // "输入错误" and empty cells read as 0
        else if (column == kScoringTotalColumn)
            key = ShownHundredths(r.total);
        else if (k >= 0 && k < kScoredConditionCount)
            key = ShownHundredths(run.SubScoreOf(row, KindAt(k)));
        keys[static_cast<size_t>(row)] = key;
    }
    SortOrderByKey(run.order, keys, state.ascending);
}

std::vector<std::string_view> LinesAboveThreshold(const ScoringRun& run, int threshold) {
    // Compared in hundredths, as shown: threshold 60 gives 6000, so a row showing 60.00 stays out
    // and 60.01 gets in. Widening before the multiplication keeps a large threshold from
    // overflowing int.
    const std::int64_t limit = static_cast<std::int64_t>(threshold) * 100;
    std::vector<std::string_view> lines;
    for (int row : run.order) {
        const auto& r = run.rows[static_cast<size_t>(row)];
        // Reading as 0, an invalid row is still picked when the threshold is negative.
        const std::int64_t shown = r.valid ? ShownHundredths(r.total) : 0;
        if (shown > limit) lines.push_back(run.LineText(row));
    }
    return lines;
}

}  // namespace mirelk
