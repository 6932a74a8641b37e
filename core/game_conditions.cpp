#include "core/game_conditions.h"

#include <algorithm>

namespace mirelk {

namespace {

// The 双色球 domains are the condition table's, with the default positions
// turned into values.
ConditionDomains SsqDomains() {
    ConditionDomains domains{};
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionInfo& info = ConditionTable()[static_cast<size_t>(k)];
        ConditionDomain& d = domains[static_cast<size_t>(k)];
        d = {info.minValue, info.maxValue, info.listFirst, info.listLast, 0, 0};
        BoundValueAt(info.kind, info.defaultLowerPos, d.defaultLower);
        BoundValueAt(info.kind, info.defaultUpperPos, d.defaultUpper);
    }
    return domains;
}

// 大乐透, in ConditionKind order: the domain over all 324,632 front sets, bound
// lists that hold exactly the domain (ZoneRatio: positions 0..20 of its 21
// codes), and default bounds derived from the 大乐透 history by
//   build/tools/dlt-bounds/mirelk_dlt_bounds ../shared/data/dlt-his.xml
// (2,950 draws, 07001–26132; the share each row passes is noted beside it;
// tools/dlt-bounds/README.md says how they are chosen).
// clang-format off
constexpr ConditionDomains kDltDomains = {{
    // min  max  list first..last  default lower..upper
    {0, 5, 0, 5, 1, 4},  // OddCount: passes 95.6 %
    {0, 5, 0, 5, 1, 4},  // BigCount: passes 94.2 %
    {15, 165, 15, 165, 53, 126},  // Sum: passes 90.0 %
    {2, 43, 2, 43, 11, 30},  // TailSum: passes 91.2 %
    {5, 35, 5, 35, 23, 35},  // MaxNumber: passes 91.8 %
    {1, 31, 1, 31, 1, 13},  // MinNumber: passes 90.2 %
    {0, 4, 0, 4, 0, 1},  // OddRun: passes 96.9 %
    {0, 4, 0, 4, 0, 1},  // EvenRun: passes 97.0 %
    {4, 34, 4, 34, 15, 34},  // Span: passes 92.3 %
    {1, 31, 1, 31, 5, 19},  // MaxGap: passes 90.5 %
    {1, 8, 1, 8, 1, 3},  // MinGap: passes 90.2 %
    {0, 6, 0, 6, 4, 6},  // AcValue: passes 92.8 %
    {0, 4, 0, 4, 0, 1},  // ConsecutiveCount: passes 90.0 %
    {0, 2, 0, 2, 0, 1},  // ConsecutiveGroups: passes 94.7 %
    {0, 5, 0, 5, 0, 3},  // PrimeCount: passes 97.5 %
    {2, 5, 2, 5, 3, 5},  // TailGroups: passes 99.8 %
    {0, 5, 0, 5, 0, 3},  // Zone1Count: passes 95.6 %
    {0, 5, 0, 5, 0, 3},  // Zone2Count: passes 96.9 %
    {0, 5, 0, 5, 0, 3},  // Zone3Count: passes 96.1 %
    {5, 500, 0, 20, 23, 320},  // ZoneRatio: passes 93.5 %
    {0, 5, 0, 5, 0, 2},  // RepeatCount: passes 98.6 %
    {0, 5, 0, 5, 0, 2},  // NeighbourCount: passes 92.8 %
    {0, 5, 0, 5, 0, 3},  // Path0Count: passes 97.4 %
    {0, 5, 0, 5, 0, 3},  // Path1Count: passes 96.6 %
    {0, 5, 0, 5, 0, 3},  // Path2Count: passes 96.2 %
    {0, 9, 0, 9, 1, 9},  // SumTail: passes 90.5 %
}};

// The back-zone conditions over the two of 1..12; 7..12 are big. Default
// bounds derived by the same command.
constexpr std::array<BackConditionInfo, kBackConditionCount> kDltBackConditions = {{
    {BackConditionKind::BackSum,      "BackSum",      {3, 23, 3, 23, 6, 21}},
    {BackConditionKind::BackSpan,     "BackSpan",     {1, 11, 1, 11, 1, 8}},
    {BackConditionKind::BackOddCount, "BackOddCount", {0, 2, 0, 2, 0, 2}},
    {BackConditionKind::BackBigCount, "BackBigCount", {0, 2, 0, 2, 0, 2}},
}};
// clang-format on

// A default bound outside the bound list, a list that does not hold the
// domain, or a row left out (zeros: every condition takes two values at least)
// stops the build.
constexpr bool Consistent(const ConditionDomain& d, bool zoneRatio) {
    if (d.minValue >= d.maxValue || d.defaultLower > d.defaultUpper) return false;
    if (zoneRatio)
        return d.listFirst == 0 && d.listLast == FrontRules<DltShape>::kZoneRatioCount - 1 &&
               ZoneRatioIndexOf<DltShape>(d.minValue) == 0 && ZoneRatioIndexOf<DltShape>(d.maxValue) == d.listLast &&
               ZoneRatioIndexOf<DltShape>(d.defaultLower) >= 0 && ZoneRatioIndexOf<DltShape>(d.defaultUpper) >= 0;
    return d.listFirst <= d.minValue && d.maxValue <= d.listLast && d.listFirst <= d.defaultLower &&
           d.defaultUpper <= d.listLast;
}
constexpr bool DltTablesConsistent() {
    for (int k = 0; k < kConditionCount; ++k)
        if (!Consistent(kDltDomains[static_cast<size_t>(k)], KindAt(k) == ConditionKind::ZoneRatio)) return false;
    for (int k = 0; k < kBackConditionCount; ++k)
        if (kDltBackConditions[static_cast<size_t>(k)].kind != static_cast<BackConditionKind>(k) ||
            !Consistent(kDltBackConditions[static_cast<size_t>(k)].domain, false))
            return false;
    return true;
}
static_assert(DltTablesConsistent(),
              "every 大乐透 condition needs its domain row, holding its default bounds, in kind order");

}  // namespace

template <>
const ConditionDomains& FrontConditionDomains<SsqShape>() {
    static const ConditionDomains domains = SsqDomains();
    return domains;
}

template <>
const ConditionDomains& FrontConditionDomains<DltShape>() {
    return kDltDomains;
}

const std::array<BackConditionInfo, kBackConditionCount>& DltBackConditionTable() { return kDltBackConditions; }

BackConditionValues ComputeBackConditions(const BackNumbers<DltShape>& back) {
    const int low = std::min(back[0], back[1]), high = std::max(back[0], back[1]);
    const int bigFrom = *Dlt.backBigFrom;
    BackConditionValues values{};
    values[Index(BackConditionKind::BackSum)] = low + high;
    values[Index(BackConditionKind::BackSpan)] = high - low;
    values[Index(BackConditionKind::BackOddCount)] = (low & 1) + (high & 1);
    values[Index(BackConditionKind::BackBigCount)] = (low >= bigFrom) + (high >= bigFrom);
    return values;
}

}  // namespace mirelk
