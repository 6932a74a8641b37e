#pragma once
// A 大乐透 scoring run: every line of the input read as a 大乐透 ticket and
// scored against tables built from a 大乐透 history, as ScoringRun does for
// 双色球. Rows hold numbers only; a cell's text is made when it is asked for.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history.h"
#include "core/text_lines.h"
#include "core/text_reader.h"
#include "scoring/dlt_score_tables.h"
#include "scoring/game_scoring_kernel.h"

namespace mirelk {

// Columns: "序号", "单式", "总得分值", then the twenty-four sub-score columns.
inline constexpr int kDltScoringColumnCount = 3 + kDltScoredCount;
std::string_view DltScoringColumnTitle(int column);  // empty outside the columns

// A row of a 大乐透 run: its frontBits the front numbers, back1 and back2 the back ones.
using DltScoredRow = ScoredRow;

// The scoring kernel's lines (scoring/game_scoring_kernel.h) of 大乐透 tickets.
struct DltScoringRun : ScoredLines<DltShape> {
    // Why an "输入错误" row's line was refused; None for a valid row.
    LineRefusal RefusalOf(int row) const { return ReadDltTicketLine(LineText(row)).refusal; }
    // Values, sub-scores and total of a valid row.
    DltTicketScore ScoreOf(int row) const;
    // "%d" row number, the line as typed, the total "%.2f" or "输入错误", the
    // sub-scores "%.2f(value)" (ZoneRatio "%.2f(%03d)"), empty for an invalid row.
    std::string CellText(int row, int column) const;
    // Every cell of a row, tab-separated, scoring the row once.
    std::string RowText(int row) const;
};

// Scores each line with tables the caller has built; nullopt when cancelled.
// Runs on the threads `control` allows.
std::optional<DltScoringRun> ScoreDltInputText(const DltScoreTables& tables, std::string inputText,
                                               const RunControl& control = {});
// Builds the tables from a 大乐透 history and scores each input line.
DltScoringRun RunDltScoring(const DrawHistory& history, std::string inputText);

}  // namespace mirelk
