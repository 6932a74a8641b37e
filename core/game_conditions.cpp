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
// (tools/dlt-bounds/README.md says how they are chosen).
// clang-format off
constexpr ConditionDomains kDltDomains = {{
    // min  max  list first..last  default lower..upper
    {0,   5,   0,   5,    1,   4},    // OddCount
    {0,   5,   0,   5,    1,   4},    // BigCount
    {15,  165, 15,  165,  51,  125},  // Sum
    {2,   43,  2,   43,   13,  31},   // TailSum
    {5,   35,  5,   35,   25,  35},   // MaxNumber
    {1,   31,  1,   31,   1,   15},   // MinNumber
    {0,   4,   0,   4,    0,   1},    // OddRun
    {0,   4,   0,   4,    0,   1},    // EvenRun
    {4,   34,  4,   34,   17,  33},   // Span
    {1,   31,  1,   31,   5,   18},   // MaxGap
    {1,   8,   1,   8,    1,   5},    // MinGap
    {0,   6,   0,   6,    3,   6},    // AcValue
    {0,   4,   0,   4,    0,   2},    // ConsecutiveCount
    {0,   2,   0,   2,    0,   1},    // ConsecutiveGroups
    {0,   5,   0,   5,    0,   3},    // PrimeCount
    {2,   5,   2,   5,    3,   5},    // TailGroups
    {0,   5,   0,   5,    0,   3},    // Zone1Count
    {0,   5,   0,   5,    0,   3},    // Zone2Count
    {0,   5,   0,   5,    0,   3},    // Zone3Count
    {5,   500, 0,   20,   5,   500},  // ZoneRatio
    {0,   5,   0,   5,    0,   2},    // RepeatCount
    {0,   5,   0,   5,    0,   3},    // NeighbourCount
    {0,   5,   0,   5,    0,   3},    // Path0Count
    {0,   5,   0,   5,    0,   3},    // Path1Count
    {0,   5,   0,   5,    0,   3},    // Path2Count
    {0,   9,   0,   9,    0,   9},    // SumTail
}};

// The back-zone conditions over the two of 1..12; 7..12 are big. Default
// bounds derived by the same command.
constexpr std::array<BackConditionInfo, kBackConditionCount> kDltBackConditions = {{
    {BackConditionKind::BackSum,      "BackSum",      {3, 23, 3, 23, 5, 20}},
    {BackConditionKind::BackSpan,     "BackSpan",     {1, 11, 1, 11, 1, 9}},
    {BackConditionKind::BackOddCount, "BackOddCount", {0, 2,  0, 2,  0, 2}},
    {BackConditionKind::BackBigCount, "BackBigCount", {0, 2,  0, 2,  0, 2}},
}};
// clang-format on

// A default bound outside the bound list, or a list that does not hold the
// domain, stops the build.
constexpr bool Consistent(const ConditionDomain& d, bool zoneRatio) {
    if (d.minValue > d.maxValue || d.defaultLower > d.defaultUpper) return false;
    if (zoneRatio)
        return d.listFirst == 0 && d.listLast == FrontRules<DltShape>::kZoneRatioCount - 1 &&
               ZoneRatioIndexOf<DltShape>(d.minValue) == 0 &&
               ZoneRatioIndexOf<DltShape>(d.maxValue) == d.listLast &&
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
static_assert(DltTablesConsistent(), "every 大乐透 domain holds its default bounds, in kind order");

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
