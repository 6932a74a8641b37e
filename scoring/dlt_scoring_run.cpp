#include "scoring/dlt_scoring_run.h"

#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include "core/condition_bits.h"
#include "core/decimal_text.h"
#include "core/game_ticket.h"
#include "core/popcount_clones.h"
#include "scoring/score_text.h"
#include "scoring/scoring_run.h"

namespace mirelk {

namespace {
constexpr int kNumberColumn = 0;
constexpr int kLineColumn = 1;
constexpr int kTotalColumn = 2;
constexpr int kFirstSubScoreColumn = 3;

Ticket TicketOf(const DltScoredRow& row) {
    Ticket ticket;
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

std::string_view DltScoringRun::LineText(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return std::string_view(text).substr(r.lineOffset, r.lineLength);
}

DltTicketScore DltScoringRun::ScoreOf(int row) const {
    DltTicketScore score = ScoreDltTicket(tables, TicketOf(rows[static_cast<size_t>(row)]));
    score.total = rows[static_cast<size_t>(row)].total;
    return score;
}

namespace {
// Sub-score k of a scored ticket, "%.2f(value)"; only the front ZoneRatio is
// shown as a three-digit code.
void AppendSubScoreCell(std::string& out, const DltTicketScore& score, int k) {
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

namespace {

// The sub-score of every value byte of each front condition (ZoneRatio: by
// its position), and the product of the four back sub-scores of every back
// pair, so that a total is twenty loads and one more.
class DltSubScoreLookup {
public:
    explicit DltSubScoreLookup(const DltScoreTables& tables) {
        for (int k = 0; k < kDltScoredFrontCount; ++k)
            for (int value = 0; value < 256; ++value)
                front_[static_cast<size_t>(k)][static_cast<size_t>(value)] =
                    tables.tables[static_cast<size_t>(k)].At(value);
        for (int a = 1; a <= DltShape::kBackPool; ++a)
            for (int b = 1; b <= DltShape::kBackPool; ++b) {
                if (a == b) continue;
                const BackConditionValues values =
                    ComputeBackConditions({static_cast<std::int8_t>(a), static_cast<std::int8_t>(b)});
                double product = 1.0;
                for (int j = 0; j < kBackConditionCount; ++j)
                    product *= DltSubScore(tables, kDltScoredFrontCount + j, values[static_cast<size_t>(j)]);
                back_[static_cast<size_t>(a)][static_cast<size_t>(b)] = product;
            }
    }

    double Front(int k, int valueByte) const { return front_[static_cast<size_t>(k)][static_cast<size_t>(valueByte)]; }
    double Back(int a, int b) const { return back_[static_cast<size_t>(a)][static_cast<size_t>(b)]; }

private:
    std::array<std::array<double, 256>, kDltScoredFrontCount> front_{};
    std::array<std::array<double, DltShape::kBackPool + 1>, DltShape::kBackPool + 1> back_{};
};

// The total as DltTotalOfSubScores gives it, the products taken in the same
// order, so the two agree to the last bit.
[[gnu::always_inline]] inline double TotalOf(const DltSubScoreLookup& lookup, std::uint64_t frontBits, int back1,
                                             int back2) {
    const condition_bits::ValueBytes v = condition_bits::ValuesOfBits<DltShape>(frontBits);
    double front = 1.0;
#pragma GCC unroll 20
    for (int k = 0; k < kDltScoredFrontCount; ++k) front *= lookup.Front(k, condition_bits::ValueByte(v, k));
    return 5.0 * std::log(1.0 + front * lookup.Back(back1, back2) / 1e39);
}

MIRELK_POPCOUNT_CLONES
bool ScoreChunk(std::string_view text, const LineChunk& chunk, const DltSubScoreLookup& lookup, DltScoredRow* rows,
                const RunControl& control) {
    return ForEachChunkTicketLine<&text_reader::ReadNormalizedDltLine>(
        text, chunk, control,
        [&](const TicketRead& read, std::string_view line, std::uint32_t lineNumber, std::size_t index)
            __attribute__((always_inline)) {
                DltScoredRow& row = rows[index];
                row.lineOffset = static_cast<std::uint32_t>(line.data() - text.data());
                row.lineLength = static_cast<std::uint32_t>(line.size());
                row.lineNumber = lineNumber;
                if (!read.accepted()) return;
                row.valid = true;
                row.frontBits = read.redBits;
                row.back1 = SlotOf(read.ticket, BackSlot<DltShape>(0));
                row.back2 = SlotOf(read.ticket, BackSlot<DltShape>(1));
                row.total = TotalOf(lookup, read.redBits, row.back1, row.back2);
            });
}

}  // namespace

std::optional<DltScoringRun> ScoreDltInputText(const DltScoreTables& tables, std::string inputText,
                                               const RunControl& control) {
    DltScoringRun run;
    run.tables = tables;
    run.text = std::move(inputText);
    const std::string_view text = run.text;
    const LinePlan plan = PlanLines(text, control);
    if (control.Cancelled()) return std::nullopt;
    run.rows.resize(plan.rowCount);
    const auto lookup = std::make_unique<DltSubScoreLookup>(run.tables);
    RunJobs(static_cast<int>(plan.chunks.size()),
            [&](int k) { ScoreChunk(text, plan.chunks[static_cast<size_t>(k)], *lookup, run.rows.data(), control); });
    if (control.Cancelled()) return std::nullopt;
    return run;
}

DltScoringRun RunDltScoring(const DrawHistory& history, std::string inputText) {
    return *ScoreDltInputText(BuildDltScoreTables(history), std::move(inputText));
}

}  // namespace mirelk
