#pragma once
// A scoring run: every line of the input scored against tables built from the
// whole history. Rows hold numbers only; the list formats a cell when it paints it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history.h"
#include "core/text_lines.h"
#include "core/text_reader.h"
#include "scoring/game_scoring_kernel.h"
#include "scoring/score_tables.h"
#include "scoring/sort_list.h"

namespace mirelk {

inline constexpr const char* kInputErrorText = "输入错误";

// Columns: "序号", "单式", "总得分值", then one sub-score column per condition.
inline constexpr int kScoringColumnCount = 3 + kScoredConditionCount;
inline constexpr int kScoringNumberColumn = 0;
inline constexpr int kScoringLineColumn = 1;
inline constexpr int kScoringTotalColumn = 2;
inline constexpr int kScoringFirstSubScoreColumn = 3;
std::string_view ScoringColumnTitle(int column);  // empty outside the columns
SortKind ScoringColumnSortKind(int column);

// A 双色球 run: the scoring kernel's lines (scoring/game_scoring_kernel.h),
// each row's frontBits the reds of its line, and the list's order.
struct ScoringRun : ScoredLines<SsqShape> {
    std::vector<int> order;  // the list's current order, as indices into rows

    // The input area's line of a row (1-based; CR LF, LF and a lone CR each end a line).
    int LineNumberOf(int row) const { return static_cast<int>(rows[static_cast<size_t>(row)].lineNumber); }
    // Why an "输入错误" row's line was refused; None for a valid row.
    LineRefusal RefusalOf(int row) const { return TicketLineRefusal(LineText(row)); }
    // The twenty condition values of a row (ZoneRatio: the zone code); all 0
    // for an invalid row.
    ConditionValues ValuesOf(int row) const;
    // Sub-scores come from the tables, so rows need not carry twenty doubles each.
    double SubScoreOf(int row, ConditionKind kind) const;
    // Values, sub-scores and total of a valid row.
    TicketScore ScoreOf(int row) const;
    // The text of a cell: "%d" row number, the line as typed, the total "%.2f" or
    // "输入错误", the sub-scores in their text forms (empty for an invalid row).
    std::string CellText(int row, int column) const;
};

// Builds the tables from the current history and scores each input line; the
// rows start in input order. Shows no status text. Runs on every processor the process may run on.
ScoringRun RunScoring(const DrawHistory& history, std::string inputText);
// The same for a worker thread, watched and cancelled through `control`;
// nullopt when it was cancelled. The history must not change while it runs.
std::optional<ScoringRun> RunScoring(const DrawHistory& history, std::string inputText, const RunControl& control);
// The same with tables the caller has built, so the history may change meanwhile.
std::optional<ScoringRun> ScoreInputText(const ScoreTables& tables, std::string inputText, const RunControl& control);

// Reorders run.order by the column and direction of `state` (after its Click).
// Cells compare as the list shows them, e.g. totals by their two-decimal text.
void SortScoringRows(ScoringRun& run, const SortState& state);

// The lines, as typed and in the list's current order, of the rows whose shown
// total is strictly greater than the threshold; "输入错误" rows read as 0.
std::vector<std::string_view> LinesAboveThreshold(const ScoringRun& run, int threshold);

}  // namespace mirelk
