/*
 * Scores each line of an input text and serves the result as a sortable list. ScoreInputText plans
 * the rows, has the chunks fill them in separate jobs and starts with the input order; the cell
 * functions then recompute sub-scores on demand from the stored red bits. Rows stay in input order
 * for good: sorting rearranges only run.order, through which the list, the export and
 * LinesAboveThreshold find their rows. The run owns its text and tables, so it needs nothing else
 * after scoring.
 */
#include "scoring/scoring_run.h"

#include <cmath>
#include <memory>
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
    const int k = column - kScoringFirstSubScoreColumn;
    // Other columns get an empty title instead of an access outside the condition table.
    if (k < 0 || k >= kScoredConditionCount) return {};
    return ConditionTable()[static_cast<size_t>(k)].scoreTitle;
}

SortKind ScoringColumnSortKind(int column) {
    if (column == kScoringNumberColumn) return SortKind::Integer;
    if (column == kScoringLineColumn) return SortKind::Text;
    return SortKind::Number;
}

std::string_view ScoringRun::LineText(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return std::string_view(text).substr(r.lineOffset, r.lineLength);
}

// ScoreChunk stores redBits only for accepted lines, so callers look at valid first, as SubScoreOf
// and CellText do.
ConditionValues ScoringRun::ValuesOf(int row) const {
    return ConditionValuesOfBits(rows[static_cast<size_t>(row)].redBits);
}

double ScoringRun::SubScoreOf(int row, ConditionKind kind) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return r.valid ? SubScore(tables, kind, ValuesOf(row)[static_cast<size_t>(Index(kind))]) : 0.0;
}

TicketScore ScoringRun::ScoreOf(int row) const {
    TicketScore score = ScoreConditionValues(tables, ValuesOf(row));
    // The stored total replaces the recomputed one, so that a row's details and its list cell show
    // the same figure.
    score.total = rows[static_cast<size_t>(row)].total;
    return score;
}

std::string ScoringRun::CellText(int row, int column) const {
    const auto& r = rows[static_cast<size_t>(row)];
    // The number is the row's place in the input, not in the sorted list, so it stays with its
    // line after a sort.
    if (column == kScoringNumberColumn) return std::to_string(row + 1);
    if (column == kScoringLineColumn) return std::string(LineText(row));
    if (column == kScoringTotalColumn) return r.valid ? Fixed2(r.total) : kInputErrorText;
    const int k = column - kScoringFirstSubScoreColumn;
    // A rejected line shows the error text under the total and nothing under the sub-scores.
    if (!r.valid || k < 0 || k >= kScoredConditionCount) return {};
    std::string cell;
    AppendSubScore(cell, KindAt(k), SubScoreOf(row, KindAt(k)), ValuesOf(row)[static_cast<size_t>(k)]);
    return cell;
}

namespace {

using condition_bits::ValueBytes;

// The sub-score of every value byte of every condition (ZoneRatio: by its
// zone-table position), so that a sub-score is one load at a fixed offset.
class SubScoreLookup {
public:
    // Tables are filled for all 256 byte values, those a table does not cover with 0.0, so At
    // needs no range check in the scoring loop.
    explicit SubScoreLookup(const ScoreTables& tables) {
        for (int k = 0; k < kScoredConditionCount; ++k)
            for (int value = 0; value < 256; ++value)
                scores_[static_cast<size_t>(k)][static_cast<size_t>(value)] =
                    tables.tables[static_cast<size_t>(k)].At(value);
    }

    double At(int k, int valueByte) const { return scores_[static_cast<size_t>(k)][static_cast<size_t>(valueByte)]; }

private:
    std::array<std::array<double, 256>, kScoredConditionCount> scores_{};
};

// The total of a valid red set, as ScoreConditionValues and TotalOfSubScores
// give it: the product is taken in the same order, so the totals are the same
// to the last bit.
[[gnu::always_inline]] inline double TotalOfBits(const SubScoreLookup& lookup, std::uint64_t redBits) {
    const ValueBytes v = condition_bits::ValuesOfBits(redBits);
    double product = 1.0;
#pragma GCC unroll 20
    for (int k = 0; k < kScoredConditionCount; ++k) product *= lookup.At(k, condition_bits::ValueByte(v, k));
    return 5.0 * std::log(1.0 + product / 1e31);
}

MIRELK_POPCOUNT_CLONES
bool ScoreChunk(std::string_view text, const LineChunk& chunk, const SubScoreLookup& lookup, ScoredRow* rows,
                const RunControl& control) {
    return ForEachChunkTicketLine(
        text, chunk, control,
        [&](const TicketRead& read, std::string_view line, std::uint32_t lineNumber, std::size_t index)
            __attribute__((always_inline)) {
                ScoredRow& row = rows[index];
                // An offset instead of a view, because the run is moved to its owner later and a
                // short string keeps its characters inside the object, which would leave views
                // dangling.
                row.lineOffset = static_cast<std::uint32_t>(line.data() - text.data());
                row.lineLength = static_cast<std::uint32_t>(line.size());
                row.lineNumber = lineNumber;
                // A rejected line keeps its position and number, so it still appears in the list,
                // but valid, redBits and total stay at their defaults.
                if (!read.accepted()) return;
                row.valid = true;
                row.redBits = read.redBits;
                row.total = TotalOfBits(lookup, read.redBits);
            });
}

}  // namespace

std::optional<ScoringRun> ScoreInputText(const ScoreTables& tables, std::string inputText, const RunControl& control) {
    ScoringRun run;
    run.tables = tables;
    run.text = std::move(inputText);
    // Taken only after the move, so that it views the run's own string; the chunks and line
    // offsets refer to this text.
    const std::string_view text = run.text;
    const LinePlan plan = PlanLines(text, control);
    if (control.Cancelled()) return std::nullopt;
    // Sized before the jobs start, since they write through a raw pointer that a later resize
    // could invalidate.
    run.rows.resize(plan.rowCount);
    // Twenty conditions of 256 doubles come to 40 KiB, kept off the stack and shared read-only by
    // the jobs.
    const auto lookup = std::make_unique<SubScoreLookup>(run.tables);
    // Each job gets the base of the whole row array and fills the rows of its own chunk. What
    // ScoreChunk returns is dropped; the cancel test below decides whether the run counts.
    RunJobs(static_cast<int>(plan.chunks.size()),
            [&](int k) { ScoreChunk(text, plan.chunks[static_cast<size_t>(k)], *lookup, run.rows.data(), control); });
    // Cancelled jobs may leave rows unfilled, so the whole run is discarded rather than returned
    // in part.
    if (control.Cancelled()) return std::nullopt;
    run.order.resize(run.rows.size());
    std::iota(run.order.begin(), run.order.end(), 0);
    return run;
}

std::optional<ScoringRun> RunScoring(const DrawHistory& history, std::string inputText, const RunControl& control) {
    return ScoreInputText(BuildScoreTables(history), std::move(inputText), control);
}

ScoringRun RunScoring(const DrawHistory& history, std::string inputText) {
    // Dereferences without a test, which relies on a default RunControl never reporting a cancel.
    return *RunScoring(history, std::move(inputText), RunControl{});
}

void SortScoringRows(ScoringRun& run, const SortState& state) {
    const int column = state.column;
    if (column == kScoringLineColumn) {
        SortOrderByText(
            run.order, [&](int row) { return run.LineText(row); }, state.ascending);
        return;
    }
    // Keys are indexed by row, not by place in the list, so they fit whatever order the previous
    // sort left. Computing them once also spares the comparisons from recomputing sub-scores.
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
    // Compared in hundredths, as the total is shown, and strictly: threshold 60 gives 6000, so
    // 60.00 is left out and 60.01 is taken. The cast comes before the multiplication so that a
    // large threshold cannot overflow int.
    const std::int64_t limit = static_cast<std::int64_t>(threshold) * 100;
    std::vector<std::string_view> lines;
    for (int row : run.order) {
        const auto& r = run.rows[static_cast<size_t>(row)];
        // A rejected line counts as 0, so only a negative threshold lets it through.
        const std::int64_t shown = r.valid ? ShownHundredths(r.total) : 0;
        // The view points into run.text, so the result must not outlive the run; lines come in the
        // list's current order.
        if (shown > limit) lines.push_back(run.LineText(row));
    }
    return lines;
}

}  // namespace mirelk
