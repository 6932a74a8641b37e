/*
 * Scores lines of text as tickets and turns the resulting rows into cell text. The scoring kernel
 * fills a run once; after that a row holds its numbers and total, and sub-scores are worked out
 * again from the run's own tables whenever text is asked for. CellText rescores the ticket for
 * each sub-score cell, while RowText does so once per row.
 */
#include "scoring/dlt_scoring_run.h"

#include <bit>

#include "core/decimal_text.h"
#include "core/game_ticket.h"
#include "scoring/score_text.h"
#include "scoring/scoring_run.h"

namespace mirelk {

namespace {
// The columns are the 双色球 list's, with more sub-scores.
constexpr int kNumberColumn = kScoringNumberColumn;
constexpr int kLineColumn = kScoringLineColumn;
constexpr int kTotalColumn = kScoringTotalColumn;
constexpr int kFirstSubScoreColumn = kScoringFirstSubScoreColumn;

Ticket TicketOf(const DltScoredRow& row) {
    Ticket ticket;
    // Bit n stands for number n, so taking and clearing the lowest set bit yields ascending
    // numbers: bits 3 and 7 (0x88) give 3, then 7. The row must be valid, since with too few bits
    // countr_zero would put 64 in the remaining slots.
    std::uint64_t rest = row.frontBits;
    for (int i = 0; i < DltShape::kFrontPicks; ++i) {
        SlotOf(ticket, FrontSlot<DltShape>(i)) = static_cast<std::int8_t>(std::countr_zero(rest));
        rest &= rest - 1;
    }
    SlotOf(ticket, BackSlot<DltShape>(0)) = row.back1;
    SlotOf(ticket, BackSlot<DltShape>(1)) = row.back2;
    return ticket;
}
}  // namespace

std::string_view DltScoringColumnTitle(int column) {
    switch (column) {
        case kNumberColumn: return ScoringColumnTitle(kScoringNumberColumn);
        case kLineColumn: return ScoringColumnTitle(kScoringLineColumn);
        case kTotalColumn: return ScoringColumnTitle(kScoringTotalColumn);
        default: return DltScoreTitle(column - kFirstSubScoreColumn);
    }
}

DltTicketScore DltScoringRun::ScoreOf(int row) const {
    DltTicketScore score = ScoreDltTicket(tables, TicketOf(rows[static_cast<size_t>(row)]));
    // The stored total replaces the recomputed one, so the score agrees with the total column.
    score.total = rows[static_cast<size_t>(row)].total;
    return score;
}

namespace {
// Sub-score k of a scored ticket, "%.2f(value)"; only the front ZoneRatio is
// shown as a three-digit code.
void AppendSubScoreCell(std::string& out, const DltTicketScore& score, int k) {
    // KindAt is asked for front indices only; back conditions borrow OddCount just to get the
    // plain number format.
    const ConditionKind kind = k < kDltScoredFrontCount ? KindAt(k) : ConditionKind::OddCount;
    AppendSubScore(out, kind, score.subScores[static_cast<size_t>(k)], score.values[static_cast<size_t>(k)]);
}
}  // namespace

std::string DltScoringRun::CellText(int row, int column) const {
    const auto& r = rows[static_cast<size_t>(row)];
    if (column == kNumberColumn) return std::to_string(row + 1);
    if (column == kLineColumn) return std::string(LineText(row));
    if (column == kTotalColumn) return r.valid ? Fixed2(r.total) : kInputErrorText;
    const int k = column - kFirstSubScoreColumn;
    if (!r.valid || k < 0 || k >= kDltScoredCount) return {};
    std::string cell;
    AppendSubScoreCell(cell, ScoreOf(row), k);
    return cell;
}

std::string DltScoringRun::RowText(int row) const {
    std::string line;
    for (int column = kNumberColumn; column <= kTotalColumn; ++column)
        line.append(column ? "\t" : "").append(CellText(row, column));
    // An invalid row still gets one tab per sub-score, so it has as many cells as a valid one.
    if (!rows[static_cast<size_t>(row)].valid) {
        line.append(static_cast<size_t>(kDltScoredCount), '\t');
        return line;
    }
    const DltTicketScore score = ScoreOf(row);
    for (int k = 0; k < kDltScoredCount; ++k) {
        line += '\t';
        AppendSubScoreCell(line, score, k);
    }
    return line;
}

std::optional<DltScoringRun> ScoreDltInputText(const DltScoreTables& tables, std::string inputText,
                                               const RunControl& control) {
    DltScoringRun run;
    run.tables = tables;
    run.text = std::move(inputText);
    // The kernel reads its text and tables from the run, so both are set first. A cancelled run is
    // dropped whole, with any rows it already has.
    if (!ScoreLines<DltShape>(run, control)) return std::nullopt;
    return run;
}

DltScoringRun RunDltScoring(const DrawHistory& history, std::string inputText) {
    return *ScoreDltInputText(BuildDltScoreTables(history), std::move(inputText));
}

}  // namespace mirelk
