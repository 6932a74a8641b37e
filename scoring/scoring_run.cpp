#include "scoring/scoring_run.h"

#include <numeric>

#include "core/text.h"
#include "core/decimal_text.h"
#include "scoring/input_lines.h"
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
    if (k < 0 || k >= kConditionCount) return {};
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

double ScoringRun::SubScoreOf(int row, ConditionKind kind) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return r.valid ? SubScore(tables, kind, r.values[static_cast<size_t>(Index(kind))]) : 0.0;
}

TicketScore ScoringRun::ScoreOf(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    ConditionValues values{};
    for (size_t k = 0; k < values.size(); ++k) values[k] = r.values[k];
    TicketScore score = ScoreConditionValues(tables, values);
    score.total = r.total;
    return score;
}

std::string ScoringRun::CellText(int row, int column) const {
    const auto& r = rows[static_cast<size_t>(row)];
    if (column == kScoringNumberColumn) return std::to_string(row + 1);
    if (column == kScoringLineColumn) return std::string(LineText(row));
    if (column == kScoringTotalColumn) return r.valid ? Fixed2(r.total) : kInputErrorText;
    const int k = column - kScoringFirstSubScoreColumn;
    if (!r.valid || k < 0 || k >= kConditionCount) return {};
    std::string cell;
    AppendSubScore(cell, KindAt(k), SubScoreOf(row, KindAt(k)), r.values[static_cast<size_t>(k)]);
    return cell;
}

ScoringRun RunScoring(const DrawHistory& history, std::string inputText) {
    ScoringRun run;
    run.tables = BuildScoreTables(history);
    run.text = std::move(inputText);
    const std::string_view text = run.text;
    run.rows.reserve(text.size() / 20 + 1);  // a typed ticket line is about 20 characters

    std::array<double, kConditionCount> subScores{};
    ForEachInputLine(text, [&](std::string_view line) {
        ScoredRow row;
        row.lineOffset = static_cast<std::uint32_t>(line.data() - text.data());
        row.lineLength = static_cast<std::uint32_t>(line.size());
        if (const auto ticket = ParseTicketLine(line)) {
            const ConditionValues values = ComputeAllConditions(ticket->reds);
            for (int k = 0; k < kConditionCount; ++k) {
                const int value = values[static_cast<size_t>(k)];
                row.values[static_cast<size_t>(k)] = static_cast<std::int16_t>(value);
                subScores[static_cast<size_t>(k)] = SubScore(run.tables, KindAt(k), value);
            }
            row.total = TotalOfSubScores(subScores);
            row.valid = true;
        }
        run.rows.push_back(row);
    });

    run.order.resize(run.rows.size());
    std::iota(run.order.begin(), run.order.end(), 0);
    return run;
}

void SortScoringRows(ScoringRun& run, const SortState& state) {
    const int column = state.column;
    if (column == kScoringLineColumn) {
        SortOrderByText(run.order, [&](int row) { return run.LineText(row); }, state.ascending);
        return;
    }
    std::vector<std::int64_t> keys(run.rows.size(), 0);
    const int k = column - kScoringFirstSubScoreColumn;
    for (int row = 0; row < run.RowCount(); ++row) {
        const auto& r = run.rows[static_cast<size_t>(row)];
        std::int64_t key = 0;
        if (column == kScoringNumberColumn) key = row + 1;
        else if (!r.valid) key = 0;  // "输入错误" and empty cells read as 0
        else if (column == kScoringTotalColumn) key = ShownHundredths(r.total);
        else if (k >= 0 && k < kConditionCount) key = ShownHundredths(run.SubScoreOf(row, KindAt(k)));
        keys[static_cast<size_t>(row)] = key;
    }
    SortOrderByKey(run.order, keys, state.ascending);
}

std::vector<std::string_view> LinesAboveThreshold(const ScoringRun& run, int threshold) {
    const std::int64_t limit = static_cast<std::int64_t>(threshold) * 100;
    std::vector<std::string_view> lines;
    for (int row : run.order) {
        const auto& r = run.rows[static_cast<size_t>(row)];
        const std::int64_t shown = r.valid ? ShownHundredths(r.total) : 0;
        if (shown > limit) lines.push_back(run.LineText(row));
    }
    return lines;
}

}  // namespace mirelk
