#pragma once
// The red-ball conditions and the one table of their facts: labels, value
// domain, calculator, chart axis, whether they compare with the previous draw.
// Their settings keys follow from their order (settings/settings_keys.h). The
// filter, backtest, funnel, tolerance, charts and the command line all read
// this table; adding a condition is one enumerator and one row (README,
// "Adding a condition").
//
// Every calculator works on the six reds as a set, so the same six numbers give
// the same values whatever order they are stored in. The reds must be six
// distinct numbers 1..33 (the line rule guarantees it).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/ticket.h"

namespace mirelk {

// Stored files and masks rely on these numbers: new conditions are appended,
// never inserted. The first twenty are the screening page's rows, the chart
// pages' radio buttons and the scoring page's score columns, in that order.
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
    // Appended: the previous draw, the 012 paths, the sum's last digit.
    RepeatCount,     // reds also drawn in the previous draw
    NeighbourCount,  // reds ±1 of a previous red and not themselves repeated
    Path0Count,      // reds ≡ 0 (mod 3)
    Path1Count,      // reds ≡ 1 (mod 3)
    Path2Count,      // reds ≡ 2 (mod 3)
    SumTail,         // sum mod 10
};
inline constexpr int kConditionCount = 26;
// The twenty conditions the scoring page scores and the screening page shows
// as rows: the first ones of ConditionKind.
inline constexpr int kScoredConditionCount = 20;

constexpr int Index(ConditionKind kind) { return static_cast<int>(kind); }
constexpr ConditionKind KindAt(int index) { return static_cast<ConditionKind>(index); }

// The previous draw's reds as a set, bit r for red r; kNoPreviousDraw when
// there is none (an empty history): the conditions that compare with it then
// cannot fail.
using PreviousReds = std::uint64_t;
inline constexpr PreviousReds kNoPreviousDraw = 0;
PreviousReds PreviousRedsOf(const RedCombo& reds);

// How a condition's values spread over the two charts. Plain values start at
// `first`; a histogram column holds `width` consecutive values; the trend has
// one tick per value and labels every `labelEvery`-th tick. ZoneRatio's
// columns and ticks are the zone codes.
struct ConditionAxis {
    int first;
    int columns;
    int width;
    int ticks;
    int labelEvery;
};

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
    int defaultLowerPos;  // default positions in those lists
    int defaultUpperPos;
    int scoreFirst;  // score table: value of bin 0 and number of bins (0 for an unscored condition)
    int scoreBins;
    std::string_view scoreTitle;  // scoring list column title
    ConditionAxis axis;           // the analysis histogram and the trend chart
    bool needsPrevious;           // compares with the previous draw
    bool onByDefault;             // checked when the settings have no key for it
    // The plain calculator: the reds in ascending order and the previous draw.
    int (*compute)(const RedCombo& ascending, PreviousReds previous);
};

const std::array<ConditionInfo, kConditionCount>& ConditionTable();
inline const ConditionInfo& Info(ConditionKind kind) { return ConditionTable()[Index(kind)]; }

// The big reds and the three zones of the zone conditions: big is
// kFirstBigRed..kRedMax (17..33); the zones are 1..kLastZone1Red,
// kLastZone1Red+1..kLastZone2Red and kLastZone2Red+1..kRedMax (1..11, 12..22, 23..33).
inline constexpr int kFirstBigRed = 17;
inline constexpr int kLastZone1Red = 11;
inline constexpr int kLastZone2Red = 22;
static_assert(1 < kFirstBigRed && kFirstBigRed <= kRedMax && 1 <= kLastZone1Red && kLastZone1Red < kLastZone2Red &&
              kLastZone2Red < kRedMax);

// The 28 ways of spreading six numbers over the three zones, coded
// zone1*100 + zone2*10 + zone3, ascending.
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
int ComputeRepeatCount(const RedCombo& reds, PreviousReds previous);
int ComputeNeighbourCount(const RedCombo& reds, PreviousReds previous);
int ComputePathCount(const RedCombo& reds, int path);  // path 0, 1, 2
int ComputeSumTail(const RedCombo& reds);

// The row's calculator on the reds in any order.
int ComputeCondition(ConditionKind kind, const RedCombo& reds, PreviousReds previous = kNoPreviousDraw);

// Every value at once (sorts once).
using ConditionValues = std::array<int, kConditionCount>;
ConditionValues ComputeAllConditions(const RedCombo& reds, PreviousReds previous = kNoPreviousDraw);

// The condition whose English name (ConditionInfo::name) is `name`, or false.
bool ConditionByName(std::string_view name, ConditionKind& kind);

// The six reds in ascending order.
RedCombo SortedReds(const RedCombo& reds);

}  // namespace mirelk
