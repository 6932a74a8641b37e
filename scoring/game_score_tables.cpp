/*
 * Turns a draw history into one frequency table per condition, then scores tickets by looking
 * their values up in those tables. Building reduces each draw to condition values, counts them
 * into bins and rescales each table so that its most frequent value scores 100. Scoring takes the
 * same kind of values, reads one sub-score for each and folds them all into a single logarithmic
 * total. Both sides map a value to its bin through BinValue, so they must keep sharing it.
 */
#include "scoring/game_score_tables.h"

#include <algorithm>
#include <cmath>

#include "core/game_ticket.h"

namespace mirelk {

namespace {

constexpr int kZoneRatioK = Index(ConditionKind::ZoneRatio);

// An empty table of scored condition k, where it starts and how many bins it
// has. 双色球 keeps the layout of its condition table, which for some
// conditions holds values no draw takes (AcValue 11..16); the other games'
// tables cover their domains exactly (ZoneRatio: every code position).
template <class Shape>
ScoreTable EmptyTable(int k) {
    ScoreTable table;
    if constexpr (Shape::kId == GameId::Ssq) {
        const ConditionInfo& info = ConditionTable()[static_cast<size_t>(k)];
        table.first = info.scoreFirst;
        table.binCount = info.scoreBins;
    } else {
        const ConditionDomain& domain =
            k < kScoredConditionCount ? FrontConditionDomains<Shape>()[static_cast<size_t>(k)]
                                      : DltBackConditionTable()[static_cast<size_t>(k - kScoredConditionCount)].domain;
        // Zone codes are binned by list position, so their table starts at 0 and has one bin per
        // code. Other conditions get a bin for each value, both ends included: a domain of 2..5
        // starts at 2 with 4 bins.
        table.first = k == kZoneRatioK ? 0 : domain.minValue;
        table.binCount = k == kZoneRatioK ? FrontRules<Shape>::kZoneRatioCount : domain.maxValue - domain.minValue + 1;
    }
    return table;
}

// The bin value of a condition value: zone codes by their position in the
// game's code list (a value that is no code gets none).
template <class Shape>
int BinValue(int k, int value) {
    return k == kZoneRatioK ? ZoneRatioIndexOf<Shape>(value) : value;
}

}  // namespace

template <class Shape>
ScoredValuesOf<Shape> ScoredValuesOfTicket(const Ticket& ticket) {
    // Sorting works on a local copy, so a ticket may list its front numbers in any order and keeps
    // that order.
    FrontNumbers<Shape> front = FrontOf<Shape>(ticket);
    std::sort(front.begin(), front.end());
    const ConditionValues frontValues = ComputeFrontConditions<Shape>(front);
    ScoredValuesOf<Shape> values{};
    std::copy_n(frontValues.begin(), kScoredConditionCount, values.begin());
    // Without scored back conditions the values array ends with the front part, so there is no
    // room for this copy.
    if constexpr (kScoredBackCountOf < Shape >> 0) {
        const BackConditionValues backValues = ComputeBackConditions(BackOf<Shape>(ticket));
        std::copy(backValues.begin(), backValues.end(), values.begin() + kScoredConditionCount);
    }
    return values;
}

template <class Shape>
GameScoreTables<Shape> BuildGameScoreTables(const DrawHistory& history) {
    GameScoreTables<Shape> tables;
    for (int k = 0; k < kScoredCountOf<Shape>; ++k) tables.tables[static_cast<size_t>(k)] = EmptyTable<Shape>(k);
    for (int d = 0; d < history.Count(); ++d) {
        const auto draw = history.DrawAt(d);
        if (!draw) continue;
        const ScoredValuesOf<Shape> values = ScoredValuesOfTicket<Shape>(*draw);
        for (int k = 0; k < kScoredCountOf<Shape>; ++k) {
            ScoreTable& table = tables.tables[static_cast<size_t>(k)];
            // With first 2 and 4 bins, value 5 lands in bin 3, while 6 gives 4 and is left
            // uncounted instead of being written past the table's used part.
            const int i = BinValue<Shape>(k, values[static_cast<size_t>(k)]) - table.first;
            if (i >= 0 && i < table.binCount) table.bins[static_cast<size_t>(i)] += 1.0;
        }
    }
    for (ScoreTable& table : tables.tables) {
        const auto used = table.bins.begin() + table.binCount;
        const double most = *std::max_element(table.bins.begin(), used);
        if (most <= 0.0) continue;  // no draw counted: the table stays zero
        // Counts of 4, 10 and 5 become 40, 100 and 50. A value never drawn stays at 0.
        for (auto it = table.bins.begin(); it != used; ++it) *it = *it / most * 100.0;
    }
    return tables;
}

template <class Shape>
double GameSubScore(const GameScoreTables<Shape>& tables, int k, int value) {
    if (k < 0 || k >= kScoredCountOf<Shape>) return 0.0;
    const int bin = BinValue<Shape>(k, value);
    // A negative bin marks a zone code the game does not list; it scores 0 like a value no draw
    // had.
    return bin < 0 ? 0.0 : tables.tables[static_cast<size_t>(k)].At(bin);
}

template <class Shape>
double GameTotalOfSubScores(const SubScoresOf<Shape>& subScores) {
    double front = 1.0;
    for (int k = 0; k < kScoredConditionCount; ++k) front *= subScores[static_cast<size_t>(k)];
    if constexpr (kScoredBackCountOf < Shape >> 0) {
        // The back product is formed on its own before joining the front one; regrouping the
        // factors could change the rounding of totals.
        double back = 1.0;
        for (int k = kScoredConditionCount; k < kScoredCountOf<Shape>; ++k) back *= subScores[static_cast<size_t>(k)];
        front *= back;
    }
    // One zero sub-score makes the product 0 and the total 5 * ln(1) = 0. For twenty-four
    // sub-scores of 100 the product is 10^48, which over a scale of 10^39 gives 5 * ln(1 + 10^9),
    // about 103.62.
    return 5.0 * std::log(1.0 + front / kScoreTotalScale<Shape>);
}

template <class Shape>
GameTicketScore<Shape> ScoreGameValues(const GameScoreTables<Shape>& tables, const ScoredValuesOf<Shape>& values) {
    GameTicketScore<Shape> score;
    score.values = values;
    for (int k = 0; k < kScoredCountOf<Shape>; ++k)
        score.subScores[static_cast<size_t>(k)] = GameSubScore<Shape>(tables, k, values[static_cast<size_t>(k)]);
    score.total = GameTotalOfSubScores<Shape>(score.subScores);
    return score;
}

// The template bodies are defined here, so other source files link only against the games
// instantiated below; another game needs its own five lines.
template GameScoreTables<SsqShape> BuildGameScoreTables<SsqShape>(const DrawHistory&);
template double GameSubScore<SsqShape>(const GameScoreTables<SsqShape>&, int, int);
template double GameTotalOfSubScores<SsqShape>(const SubScoresOf<SsqShape>&);
template ScoredValuesOf<SsqShape> ScoredValuesOfTicket<SsqShape>(const Ticket&);
template GameTicketScore<SsqShape> ScoreGameValues<SsqShape>(const GameScoreTables<SsqShape>&,
                                                             const ScoredValuesOf<SsqShape>&);
template GameScoreTables<DltShape> BuildGameScoreTables<DltShape>(const DrawHistory&);
template double GameSubScore<DltShape>(const GameScoreTables<DltShape>&, int, int);
template double GameTotalOfSubScores<DltShape>(const SubScoresOf<DltShape>&);
template ScoredValuesOf<DltShape> ScoredValuesOfTicket<DltShape>(const Ticket&);
template GameTicketScore<DltShape> ScoreGameValues<DltShape>(const GameScoreTables<DltShape>&,
                                                             const ScoredValuesOf<DltShape>&);

}  // namespace mirelk
