#pragma once
// Score tables and the score of one 双色球 ticket: the 双色球 instantiation of
// scoring/game_score_tables.h under the names the engine has always used. The
// twenty sub-scores are those of the reds; the blue is not scored.

#include <array>

#include "core/conditions.h"
#include "core/history.h"
#include "core/ticket.h"
#include "scoring/game_score_tables.h"

namespace mirelk {

// One table per condition, in ConditionKind order.
using ScoreTables = GameScoreTables<SsqShape>;

// Counts the condition values of every draw of the history and normalises each
// table so that its most frequent value holds 100.0. An empty history gives
// all-zero tables. A draw whose numbers fail the line rule (possible only for a
// draw added by hand) has no defined condition values and is left out.
inline ScoreTables BuildScoreTables(const DrawHistory& history) { return BuildGameScoreTables<SsqShape>(history); }

struct TicketScore {
    ConditionValues values{};  // ZoneRatio: the zone code
    std::array<double, kScoredConditionCount> subScores{};
    double total = 0.0;
};

// The sub-score of one condition value (ZoneRatio: of a zone code).
inline double SubScore(const ScoreTables& tables, ConditionKind kind, int value) {
    return GameSubScore<SsqShape>(tables, Index(kind), value);
}

// 5 * ln(1 + P / 10^31), P the product of the twenty sub-scores taken in
// ConditionKind order: 0.00 as soon as one sub-score is 0, 103.62 when all are 100.
inline double TotalOfSubScores(const std::array<double, kScoredConditionCount>& subScores) {
    return GameTotalOfSubScores<SsqShape>(subScores);
}

// Scores six distinct reds 1..33 (what the line rule lets through). The
// condition values are those of the six numbers in ascending order, so the order
// in which they were typed does not change the score.
TicketScore ScoreTicket(const ScoreTables& tables, const RedCombo& reds);
// The same from condition values already computed.
TicketScore ScoreConditionValues(const ScoreTables& tables, const ConditionValues& values);

}  // namespace mirelk
