#pragma once
// Score tables and the score of one ticket.
//
// For each condition a table says how often each value occurred among all past
// draws, as a percentage of the most frequent value. A ticket's sub-score for a
// condition is the table entry of its value; the total folds the twenty
// sub-scores into one figure on a logarithmic scale running from 0 to about 104.

#include <array>

#include "core/conditions.h"
#include "core/history.h"
#include "core/ticket.h"

namespace mirelk {

// The widest table (Sum: the values 21..183).
inline constexpr int kMaxScoreBins = 163;

struct ScoreTable {
    int first = 0;  // condition value of bin 0 (ZoneRatio: zone-table position 0)
    int binCount = 0;
    std::array<double, kMaxScoreBins> bins{};  // 0.0..100.0 once normalised

    // The bin of a condition value (ZoneRatio: of a zone-table position); 0.0
    // for a value the table does not cover.
    double At(int value) const {
        const int i = value - first;
        return i >= 0 && i < binCount ? bins[static_cast<size_t>(i)] : 0.0;
    }
};

// One table per condition, in ConditionKind order.
struct ScoreTables {
    std::array<ScoreTable, kScoredConditionCount> tables{};

    const ScoreTable& operator[](ConditionKind kind) const { return tables[static_cast<size_t>(Index(kind))]; }
    ScoreTable& operator[](ConditionKind kind) { return tables[static_cast<size_t>(Index(kind))]; }
};

// Counts the condition values of every draw of the history and normalises each
// table so that its most frequent value holds 100.0. An empty history gives
// all-zero tables. A draw whose numbers fail the line rule (possible only for a
// draw added by hand) has no defined condition values and is left out.
ScoreTables BuildScoreTables(const DrawHistory& history);

struct TicketScore {
    ConditionValues values{};  // ZoneRatio: the zone code
    std::array<double, kScoredConditionCount> subScores{};
    double total = 0.0;
};

// The sub-score of one condition value (ZoneRatio: of a zone code).
double SubScore(const ScoreTables& tables, ConditionKind kind, int value);

// 5 * ln(1 + P / 10^31), P the product of the twenty sub-scores taken in
// ConditionKind order: 0.00 as soon as one sub-score is 0, 103.62 when all are 100.
double TotalOfSubScores(const std::array<double, kScoredConditionCount>& subScores);

// Scores six distinct reds 1..33 (what the line rule lets through). The
// condition values are those of the six numbers in ascending order, so the order
// in which they were typed does not change the score.
TicketScore ScoreTicket(const ScoreTables& tables, const RedCombo& reds);
// The same from condition values already computed.
TicketScore ScoreConditionValues(const ScoreTables& tables, const ConditionValues& values);

}  // namespace mirelk
