#pragma once
// The scoring kernel: every line of an input text read by its game's line rule
// and scored against the game's tables, on every processor the run allows. One
// template on the game's compile-time shape (core/game.h), instantiated for
// SsqShape and DltShape; ScoringRun and DltScoringRun are built on it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_lines.h"
#include "scoring/game_score_tables.h"

namespace mirelk {

// One input line of a scoring run, of either game: numbers only, the list
// formats a cell when it paints it.
struct ScoredRow {
    std::uint32_t lineOffset = 0;  // the line as typed, within the run's text
    std::uint32_t lineLength = 0;
    std::uint32_t lineNumber = 0;  // the line's number in the input area (1-based, empty lines counted)
    bool valid = false;            // false: the line fails the game's line rule ("输入错误")
    // The back numbers of a valid line as typed, where the game scores them (大乐透).
    std::int8_t back1 = 0;
    std::int8_t back2 = 0;
    // Bit n for each front number n of a valid line (双色球: the reds): the
    // condition values follow from it, so a million rows take 32 MB.
    std::uint64_t frontBits = 0;
    double total = 0.0;
};
static_assert(sizeof(ScoredRow) == 32, "scored rows stay compact");

// The tables, the input as it was scored, and one row per input line in input order.
template <class Shape>
struct ScoredLines {
    GameScoreTables<Shape> tables;
    std::string text;
    std::vector<ScoredRow> rows;

    int RowCount() const { return static_cast<int>(rows.size()); }
    std::string_view LineText(int row) const {
        const ScoredRow& r = rows[static_cast<size_t>(row)];
        return std::string_view(text).substr(r.lineOffset, r.lineLength);
    }
};

// Scores every line of lines.text against lines.tables into lines.rows; false
// when it was cancelled through `control` (the rows are then incomplete).
template <class Shape>
bool ScoreLines(ScoredLines<Shape>& lines, const RunControl& control);
extern template bool ScoreLines<SsqShape>(ScoredLines<SsqShape>&, const RunControl&);
extern template bool ScoreLines<DltShape>(ScoredLines<DltShape>&, const RunControl&);

}  // namespace mirelk
