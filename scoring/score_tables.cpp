/*
 * Turns past draws into one frequency table per condition and rates tickets by them.
 * BuildScoreTables counts the values and scales each table to its own peak; ScoreTicket computes a
 * ticket's values, looks each up through SubScore and folds the results with TotalOfSubScores. The
 * tables are only read once built.
 */
#include "scoring/score_tables.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace mirelk {

namespace {

// The bin a condition value falls into. Zone codes are binned by their position
// in the zone table; a value that is no zone code goes to the last position.
int BinValue(ConditionKind kind, int value) {
    if (kind != ConditionKind::ZoneRatio) return value;
    const int position = ZoneRatioIndex(value);
    return position >= 0 ? position : kZoneRatioCount - 1;
}

}  // namespace

ScoreTables BuildScoreTables(const DrawHistory& history) {
    ScoreTables tables;
    for (int k = 0; k < kScoredConditionCount; ++k) {
        const auto& info = ConditionTable()[static_cast<size_t>(k)];
        tables.tables[static_cast<size_t>(k)].first = info.scoreFirst;
        tables.tables[static_cast<size_t>(k)].binCount = info.scoreBins;
    }

    for (int d = 0; d < history.Count(); ++d) {
        const auto draw = history.DrawAt(d);
        if (!draw) continue;
        const ConditionValues values = ComputeAllConditions(draw->reds);
        for (int k = 0; k < kScoredConditionCount; ++k) {
            auto& table = tables.tables[static_cast<size_t>(k)];
            // Bins start at the condition's first value: with 21 as first, a sum of 100 goes to
            // bin 79. Values outside the table are not counted.
            const int i = BinValue(KindAt(k), values[static_cast<size_t>(k)]) - table.first;
            if (i >= 0 && i < table.binCount) table.bins[static_cast<size_t>(i)] += 1.0;
        }
    }

    for (auto& table : tables.tables) {
        const auto used = table.bins.begin() + table.binCount;
        // Copied before scaling, since the loop below overwrites the peak itself. Counts of 40 and
        // 10 become 100 and 25.
        const double most = *std::max_element(table.bins.begin(), used);
        if (most <= 0.0) continue;  // no draw counted: the table stays zero
        for (auto it = table.bins.begin(); it != used; ++it) *it = *it / most * 100.0;
    }
    return tables;
}

double SubScore(const ScoreTables& tables, ConditionKind kind, int value) {
    if (kind == ConditionKind::ZoneRatio) {
        // ZoneRatio tables are indexed by position, so the code is translated first. An unknown
        // code scores 0 here, although BinValue counts it under the last position.
        const int position = ZoneRatioIndex(value);
        return position >= 0 ? tables[kind].At(position) : 0.0;
    }
    return tables[kind].At(value);
}

double TotalOfSubScores(const std::array<double, kScoredConditionCount>& subScores) {
    double product = 1.0;
    for (double s : subScores) product *= s;
    // Adding 1 keeps the logarithm at 0 for a zero product. Twenty sub-scores of 50 multiply to
    // about 9.54e33, which gives 5 * ln(954.7), about 34.31.
    return 5.0 * std::log(1.0 + product / 1e31);
}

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
