#pragma once
// Score tables of 大乐透 and the score of one 大乐透 ticket, built the way the
// 双色球 ones are (scoring/score_tables.h): for each condition a table of how
// often each value occurred among the past draws, as a percentage of the most
// frequent value. 大乐透 scores its twenty front conditions (the first twenty
// of ConditionKind, with the game's domains) and its four back conditions, so
// a ticket has twenty-four sub-scores.

#include <array>
#include <string_view>

#include "core/conditions.h"
#include "core/game_conditions.h"
#include "core/history.h"
#include "core/ticket.h"
#include "scoring/score_tables.h"

namespace mirelk {

inline constexpr int kDltScoredFrontCount = kScoredConditionCount;
inline constexpr int kDltScoredCount = kDltScoredFrontCount + kBackConditionCount;

// Values and sub-scores of a 大乐透 ticket: the twenty front conditions in
// ConditionKind order (ZoneRatio: the zone code), then BackSum, BackSpan,
// BackOddCount, BackBigCount.
using DltScoredValues = std::array<int, kDltScoredCount>;
using DltSubScores = std::array<double, kDltScoredCount>;

// The scoring list's column title of scored condition k ("奇偶得分", …, "后区和值得分").
std::string_view DltScoreTitle(int k);

// One table per scored condition, in the order of DltScoredValues. Each covers
// the condition's whole domain over the game (ZoneRatio: the 21 zone-code
// positions), so every ticket's value has a bin.
struct DltScoreTables {
    std::array<ScoreTable, kDltScoredCount> tables{};
};

// Counts the values of every draw of a 大乐透 history and normalises each
// table so that its most frequent value holds 100.0; an empty history gives
// all-zero tables. A draw that breaks the line rule is left out.
DltScoreTables BuildDltScoreTables(const DrawHistory& history);

// The sub-score of value `value` of scored condition k (ZoneRatio: a zone code).
double DltSubScore(const DltScoreTables& tables, int k, int value);

// 5 * ln(1 + P / 10^39): P is the product of the twenty front sub-scores in
// order, times the product of the four back ones in order. The scale is the
// 双色球 total's (10^(2n - 9) for n sub-scores), so 100 everywhere gives 103.62
// in both games and a zero sub-score gives 0.00.
double DltTotalOfSubScores(const DltSubScores& subScores);

struct DltTicketScore {
    DltScoredValues values{};
    DltSubScores subScores{};
    double total = 0.0;
};

// The values of a 大乐透 ticket in the game_ticket layout: five distinct front
// numbers 1..35 (any order), then two distinct back numbers 1..12.
DltScoredValues DltScoredValuesOf(const Ticket& ticket);
DltTicketScore ScoreDltTicket(const DltScoreTables& tables, const Ticket& ticket);
DltTicketScore ScoreDltValues(const DltScoreTables& tables, const DltScoredValues& values);

}  // namespace mirelk
