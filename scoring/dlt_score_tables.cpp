#include "scoring/dlt_score_tables.h"

#include <algorithm>
#include <cmath>

#include "core/game_ticket.h"

namespace mirelk {

namespace {

constexpr int kZoneRatioK = Index(ConditionKind::ZoneRatio);

constexpr std::array<std::string_view, kBackConditionCount> kBackTitles = {"后区和值得分", "后区跨度得分",
                                                                           "后区奇数得分", "后区大号得分"};

const ConditionDomain& DomainOf(int k) {
    if (k < kDltScoredFrontCount) return FrontConditionDomains<DltShape>()[static_cast<size_t>(k)];
    return DltBackConditionTable()[static_cast<size_t>(k - kDltScoredFrontCount)].domain;
}

// The bin value of a condition value: zone codes by their position in the
// game's code list (a value that is no code gets none).
int BinValue(int k, int value) { return k == kZoneRatioK ? ZoneRatioIndexOf<DltShape>(value) : value; }

}  // namespace

std::string_view DltScoreTitle(int k) {
    if (k < 0 || k >= kDltScoredCount) return {};
    if (k < kDltScoredFrontCount) return ConditionTable()[static_cast<size_t>(k)].scoreTitle;
    return kBackTitles[static_cast<size_t>(k - kDltScoredFrontCount)];
}

DltScoredValues DltScoredValuesOf(const Ticket& ticket) {
    FrontNumbers<DltShape> front = FrontOf<DltShape>(ticket);
    std::sort(front.begin(), front.end());
    const ConditionValues frontValues = ComputeFrontConditions<DltShape>(front);
    const BackConditionValues backValues = ComputeBackConditions(BackOf<DltShape>(ticket));
    DltScoredValues values{};
    std::copy_n(frontValues.begin(), kDltScoredFrontCount, values.begin());
    std::copy(backValues.begin(), backValues.end(), values.begin() + kDltScoredFrontCount);
    return values;
}

DltScoreTables BuildDltScoreTables(const DrawHistory& history) {
    DltScoreTables tables;
    for (int k = 0; k < kDltScoredCount; ++k) {
        ScoreTable& table = tables.tables[static_cast<size_t>(k)];
        const ConditionDomain& domain = DomainOf(k);
        table.first = k == kZoneRatioK ? 0 : domain.minValue;
        table.binCount =
            k == kZoneRatioK ? FrontRules<DltShape>::kZoneRatioCount : domain.maxValue - domain.minValue + 1;
    }
    for (int d = 0; d < history.Count(); ++d) {
        const auto draw = history.DrawAt(d);
        if (!draw) continue;
        const DltScoredValues values = DltScoredValuesOf(*draw);
        for (int k = 0; k < kDltScoredCount; ++k) {
            ScoreTable& table = tables.tables[static_cast<size_t>(k)];
            const int i = BinValue(k, values[static_cast<size_t>(k)]) - table.first;
            if (i >= 0 && i < table.binCount) table.bins[static_cast<size_t>(i)] += 1.0;
        }
    }
    for (ScoreTable& table : tables.tables) {
        const auto used = table.bins.begin() + table.binCount;
        const double most = *std::max_element(table.bins.begin(), used);
        if (most <= 0.0) continue;  // no draw counted: the table stays zero
        for (auto it = table.bins.begin(); it != used; ++it) *it = *it / most * 100.0;
    }
    return tables;
}

double DltSubScore(const DltScoreTables& tables, int k, int value) {
    if (k < 0 || k >= kDltScoredCount) return 0.0;
    const int bin = BinValue(k, value);
    return bin < 0 ? 0.0 : tables.tables[static_cast<size_t>(k)].At(bin);
}

double DltTotalOfSubScores(const DltSubScores& subScores) {
    double front = 1.0;
    for (int k = 0; k < kDltScoredFrontCount; ++k) front *= subScores[static_cast<size_t>(k)];
    double back = 1.0;
    for (int k = kDltScoredFrontCount; k < kDltScoredCount; ++k) back *= subScores[static_cast<size_t>(k)];
    return 5.0 * std::log(1.0 + front * back / 1e39);
}

DltTicketScore ScoreDltValues(const DltScoreTables& tables, const DltScoredValues& values) {
    DltTicketScore score;
    score.values = values;
    for (int k = 0; k < kDltScoredCount; ++k)
        score.subScores[static_cast<size_t>(k)] = DltSubScore(tables, k, values[static_cast<size_t>(k)]);
    score.total = DltTotalOfSubScores(score.subScores);
    return score;
}

DltTicketScore ScoreDltTicket(const DltScoreTables& tables, const Ticket& ticket) {
    return ScoreDltValues(tables, DltScoredValuesOf(ticket));
}

}  // namespace mirelk
