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

namespace mirelk {

// Columns: "序号", "单式", "总得分值", then the twenty-four sub-score columns.
inline constexpr int kDltScoringColumnCount = 3 + kDltScoredCount;
std::string_view DltScoringColumnTitle(int column);  // empty outside the columns

struct DltScoredRow {
    std::uint32_t lineOffset = 0;  // the line as typed, within DltScoringRun::text
    std::uint32_t lineLength = 0;
    std::uint32_t lineNumber = 0;  // 1-based, empty lines counted
    bool valid = false;            // false: the line is no 大乐透 ticket ("输入错误")
    std::int8_t back1 = 0;         // the back numbers of a valid line, as typed
    std::int8_t back2 = 0;
    std::uint64_t frontBits = 0;  // bit f for each front number f of a valid line
    double total = 0.0;
};
static_assert(sizeof(DltScoredRow) == 32, "scored rows stay compact");

struct DltScoringRun {
    DltScoreTables tables;
    std::string text;                // the input as it was scored
    std::vector<DltScoredRow> rows;  // one per input line, in input order

    int RowCount() const { return static_cast<int>(rows.size()); }
    std::string_view LineText(int row) const;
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
