/*
 * Scores a ticket in two steps, numbers to condition values, then values to sub-scores and a
 * total, so a caller already holding the values can skip the first.
 */
#include "scoring/score_tables.h"

namespace mirelk {

TicketScore ScoreConditionValues(const ScoreTables& tables, const ConditionValues& values) {
    TicketScore score;
    score.values = values;
    for (int k = 0; k < kScoredConditionCount; ++k)
        score.subScores[static_cast<size_t>(k)] = SubScore(tables, KindAt(k), values[static_cast<size_t>(k)]);
    score.total = TotalOfSubScores(score.subScores);
    return score;
}

TicketScore ScoreTicket(const ScoreTables& tables, const RedCombo& reds) {
    return ScoreConditionValues(tables, ComputeAllConditions(reds));
}

}  // namespace mirelk
