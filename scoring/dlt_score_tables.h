#pragma once
// Score tables of 大乐透 and the score of one 大乐透 ticket: the 大乐透
// instantiation of scoring/game_score_tables.h. 大乐透 scores its twenty front
// conditions (the first twenty of ConditionKind, with the game's domains) and
// its four back conditions, so a ticket has twenty-four sub-scores.

#include <array>
#include <string_view>

#include "core/conditions.h"
#include "core/game_conditions.h"
#include "core/history.h"
#include "core/ticket.h"
#include "scoring/game_score_tables.h"

namespace mirelk {

inline constexpr int kDltScoredFrontCount = kScoredConditionCount;
inline constexpr int kDltScoredCount = kScoredCountOf<DltShape>;
static_assert(kDltScoredCount == kDltScoredFrontCount + kBackConditionCount);

// Values and sub-scores of a 大乐透 ticket: the twenty front conditions in
// ConditionKind order (ZoneRatio: the zone code), then BackSum, BackSpan,
// BackOddCount, BackBigCount.
using DltScoredValues = ScoredValuesOf<DltShape>;
using DltSubScores = SubScoresOf<DltShape>;
using DltScoreTables = GameScoreTables<DltShape>;
using DltTicketScore = GameTicketScore<DltShape>;

// The scoring list's column title of scored condition k ("奇偶得分", …, "后区和值得分").
std::string_view DltScoreTitle(int k);

inline DltScoreTables BuildDltScoreTables(const DrawHistory& history) {
    return BuildGameScoreTables<DltShape>(history);
}
// The sub-score of value `value` of scored condition k (ZoneRatio: a zone code).
inline double DltSubScore(const DltScoreTables& tables, int k, int value) {
    return GameSubScore<DltShape>(tables, k, value);
}
// 5 * ln(1 + P / 10^39): the 双色球 total's scale for twenty-four sub-scores.
inline double DltTotalOfSubScores(const DltSubScores& subScores) { return GameTotalOfSubScores<DltShape>(subScores); }

// The values of a 大乐透 ticket in the game_ticket layout: five distinct front
// numbers 1..35 (any order), then two distinct back numbers 1..12.
inline DltScoredValues DltScoredValuesOf(const Ticket& ticket) { return ScoredValuesOfTicket<DltShape>(ticket); }
inline DltTicketScore ScoreDltTicket(const DltScoreTables& tables, const Ticket& ticket) {
    return ScoreGameTicket<DltShape>(tables, ticket);
}
inline DltTicketScore ScoreDltValues(const DltScoreTables& tables, const DltScoredValues& values) {
    return ScoreGameValues<DltShape>(tables, values);
}

}  // namespace mirelk
