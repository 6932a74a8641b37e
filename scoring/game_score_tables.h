#pragma once
// Score tables of a game and the score of one ticket, one template on the
// game's compile-time shape (core/game.h), instantiated for SsqShape and
// DltShape. score_tables.h and dlt_score_tables.h name the two.
//
// For each scored condition a table says how often each value occurred among
// all past draws, as a percentage of the most frequent value. A game scores the
// first twenty conditions of ConditionKind over its front numbers, with its own
// domains, then its back-zone conditions where it has them (大乐透: four;
// 双色球: none). A ticket's sub-score for a condition is the table entry of its
// value; the total folds the sub-scores into one figure on a logarithmic scale
// running from 0 to about 104.

#include <array>

#include "core/conditions.h"
#include "core/game.h"
#include "core/game_conditions.h"
#include "core/history.h"
#include "core/ticket.h"

namespace mirelk {

// The widest table (双色球 Sum: the values 21..183).
inline constexpr int kMaxScoreBins = 163;

struct ScoreTable {
    int first = 0;  // condition value of bin 0 (ZoneRatio: zone-code position 0)
    int binCount = 0;
    std::array<double, kMaxScoreBins> bins{};  // 0.0..100.0 once normalised

    // The bin of a condition value (ZoneRatio: of a zone-code position); 0.0
    // for a value the table does not cover.
    double At(int value) const {
        const int i = value - first;
        return i >= 0 && i < binCount ? bins[static_cast<size_t>(i)] : 0.0;
    }
};

// How many back-zone conditions a game scores, after its twenty front ones.
template <class Shape>
inline constexpr int kScoredBackCountOf = ForGame(Shape::kId, 0, kBackConditionCount);
template <class Shape>
inline constexpr int kScoredCountOf = kScoredConditionCount + kScoredBackCountOf<Shape>;

// The divisor of the product of the sub-scores in the total, 10^(2n - 9) for n
// sub-scores, written as the literal so that it is that exact double.
template <class Shape>
inline constexpr double kScoreTotalScale = kScoredCountOf<Shape> == 24 ? 1e39 : 1e31;
static_assert(kScoredCountOf<SsqShape> == 20 && kScoredCountOf<DltShape> == 24, "a new count needs its scale");

// Values and sub-scores of a ticket: the front conditions in ConditionKind
// order (ZoneRatio: the zone code), then the back ones in BackConditionKind order.
template <class Shape>
using ScoredValuesOf = std::array<int, kScoredCountOf<Shape>>;
template <class Shape>
using SubScoresOf = std::array<double, kScoredCountOf<Shape>>;

// One table per scored condition, in the order of ScoredValuesOf. Each covers
// at least the condition's whole domain over the game (ZoneRatio: the
// positions of the game's zone codes), so every ticket's value has a bin.
template <class Shape>
struct GameScoreTables {
    std::array<ScoreTable, kScoredCountOf<Shape>> tables{};

    // The table of a front condition.
    const ScoreTable& operator[](ConditionKind kind) const { return tables[static_cast<size_t>(Index(kind))]; }
    ScoreTable& operator[](ConditionKind kind) { return tables[static_cast<size_t>(Index(kind))]; }
};

template <class Shape>
struct GameTicketScore {
    ScoredValuesOf<Shape> values{};
    SubScoresOf<Shape> subScores{};
    double total = 0.0;
};

// Counts the values of every draw of the history and normalises each table so
// that its most frequent value holds 100.0. An empty history gives all-zero
// tables. A draw whose numbers fail the line rule (possible only for a draw
// added by hand) has no defined condition values and is left out.
template <class Shape>
GameScoreTables<Shape> BuildGameScoreTables(const DrawHistory& history);

// The sub-score of value `value` of scored condition k (ZoneRatio: a zone
// code); 0.0 for a value outside the table or a k outside the conditions.
template <class Shape>
double GameSubScore(const GameScoreTables<Shape>& tables, int k, int value);

// 5 * ln(1 + P / 10^(2n - 9)) for n sub-scores (双色球 10^31, 大乐透 10^39):
// P is the product of the front sub-scores in order, times the product of the
// back ones in order. 100 everywhere gives 103.62 in every game, one zero
// sub-score 0.00.
template <class Shape>
double GameTotalOfSubScores(const SubScoresOf<Shape>& subScores);

// The scored values of a ticket in the game_ticket layout (front numbers in
// any order; the condition values are those of the front numbers ascending).
template <class Shape>
ScoredValuesOf<Shape> ScoredValuesOfTicket(const Ticket& ticket);
template <class Shape>
GameTicketScore<Shape> ScoreGameValues(const GameScoreTables<Shape>& tables, const ScoredValuesOf<Shape>& values);
template <class Shape>
GameTicketScore<Shape> ScoreGameTicket(const GameScoreTables<Shape>& tables, const Ticket& ticket) {
    return ScoreGameValues<Shape>(tables, ScoredValuesOfTicket<Shape>(ticket));
}

extern template GameScoreTables<SsqShape> BuildGameScoreTables<SsqShape>(const DrawHistory&);
extern template double GameSubScore<SsqShape>(const GameScoreTables<SsqShape>&, int, int);
extern template double GameTotalOfSubScores<SsqShape>(const SubScoresOf<SsqShape>&);
extern template ScoredValuesOf<SsqShape> ScoredValuesOfTicket<SsqShape>(const Ticket&);
extern template GameTicketScore<SsqShape> ScoreGameValues<SsqShape>(const GameScoreTables<SsqShape>&,
                                                                    const ScoredValuesOf<SsqShape>&);
extern template GameScoreTables<DltShape> BuildGameScoreTables<DltShape>(const DrawHistory&);
extern template double GameSubScore<DltShape>(const GameScoreTables<DltShape>&, int, int);
extern template double GameTotalOfSubScores<DltShape>(const SubScoresOf<DltShape>&);
extern template ScoredValuesOf<DltShape> ScoredValuesOfTicket<DltShape>(const Ticket&);
extern template GameTicketScore<DltShape> ScoreGameValues<DltShape>(const GameScoreTables<DltShape>&,
                                                                    const ScoredValuesOf<DltShape>&);

}  // namespace mirelk
