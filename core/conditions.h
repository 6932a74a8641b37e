#pragma once
// The twenty red-ball conditions, their facts, and the zone-ratio table.
//
// Every calculator works on the ascending order of the six reds, so the same six
// numbers give the same twenty values whatever order they are stored in. The
// reds must be six distinct numbers 1..33 (the line rule guarantees it).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/ticket.h"

namespace mirelk {

// In the order of the condition rows, the chart radio buttons and the settings
// keys Check1..Check20 / Sel1..Sel40.
enum class ConditionKind : int {
    OddCount,
    BigCount,
    Sum,
    TailSum,
    MaxNumber,
    MinNumber,
    OddRun,
    EvenRun,
    Span,
    MaxGap,
    MinGap,
    AcValue,
    ConsecutiveCount,
    ConsecutiveGroups,
    PrimeCount,
    TailGroups,
    Zone1Count,
    Zone2Count,
    Zone3Count,
    ZoneRatio,
};
inline constexpr int kConditionCount = 20;

constexpr int Index(ConditionKind kind) { return static_cast<int>(kind); }
constexpr ConditionKind KindAt(int index) { return static_cast<ConditionKind>(index); }

// Everything the pages, settings, scoring and charts need to know about one
// condition. Bound lists hold one item per integer from listFirst to listLast,
// except ZoneRatio, whose lists hold the 28 zone codes (listFirst/listLast are
// then positions 0..27).
struct ConditionInfo {
    ConditionKind kind;
    std::string_view name;         // "OddCount"
    std::string_view chartLabel;   // label on the analysis and trend pages
    std::string_view filterLabel;  // label of the row on the screening page
    int minValue;                  // range over all red combinations
    int maxValue;
    int listFirst;  // bound drop-down lists: first and last item
    int listLast;
    int defaultLowerPos;  // default positions in those lists (Sel2k-1, Sel2k)
    int defaultUpperPos;
    int scoreFirst;  // score table: value of bin 0 and number of bins
    int scoreBins;
    std::string_view scoreTitle;  // scoring list column title
};

const std::array<ConditionInfo, kConditionCount>& ConditionTable();
inline const ConditionInfo& Info(ConditionKind kind) { return ConditionTable()[Index(kind)]; }

// The 28 ways of spreading six numbers over the zones 1..11, 12..22, 23..33,
// coded zone1*100 + zone2*10 + zone3, ascending.
inline constexpr int kZoneRatioCount = 28;
inline constexpr std::array<int, kZoneRatioCount> kZoneRatioCodes = {6,   15,  24,  33,  42,  51,  60,  105, 114, 123,
                                                                     132, 141, 150, 204, 213, 222, 231, 240, 303, 312,
                                                                     321, 330, 402, 411, 420, 501, 510, 600};

// Position 0..27 of a zone code, or -1 when the value is not a code.
int ZoneRatioIndex(int code);

// Bound-list item at a position: the value itself, or the zone code for ZoneRatio.
// Returns false when the position lies outside the list.
bool BoundValueAt(ConditionKind kind, int position, int& value);
// Number of items in a condition's bound lists.
int BoundListSize(ConditionKind kind);

// One calculator per condition.
int ComputeOddCount(const RedCombo& reds);
int ComputeBigCount(const RedCombo& reds);
int ComputeSum(const RedCombo& reds);
int ComputeTailSum(const RedCombo& reds);
int ComputeMaxNumber(const RedCombo& reds);
int ComputeMinNumber(const RedCombo& reds);
int ComputeOddRun(const RedCombo& reds);
int ComputeEvenRun(const RedCombo& reds);
int ComputeSpan(const RedCombo& reds);
int ComputeMaxGap(const RedCombo& reds);
int ComputeMinGap(const RedCombo& reds);
int ComputeAcValue(const RedCombo& reds);
int ComputeConsecutiveCount(const RedCombo& reds);
int ComputeConsecutiveGroups(const RedCombo& reds);
int ComputePrimeCount(const RedCombo& reds);
int ComputeTailGroups(const RedCombo& reds);
int ComputeZone1Count(const RedCombo& reds);
int ComputeZone2Count(const RedCombo& reds);
int ComputeZone3Count(const RedCombo& reds);
int ComputeZoneRatio(const RedCombo& reds);

int ComputeCondition(ConditionKind kind, const RedCombo& reds);

// All twenty values at once (sorts once); the fast path for bulk work.
using ConditionValues = std::array<int, kConditionCount>;
ConditionValues ComputeAllConditions(const RedCombo& reds);

// The six reds in ascending order.
RedCombo SortedReds(const RedCombo& reds);

}  // namespace mirelk
