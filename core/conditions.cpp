/*
 * Computes the statistics of a set of front numbers and holds the table describing each of them.
 * The same values are reached in two ways: one condition at a time, through the Compute functions
 * or the compute pointer in kConditions, and all together in the single pass of FrontValuesOf. A
 * rule changed in one has to be changed in the other, or single and bulk results part ways.
 * Calculators that compare neighbours need ascending numbers: ComputeCondition and
 * ComputeAllConditions sort for their callers, ComputeFrontConditions does not. Compile-time
 * checks tie the table and the bulk list to ConditionKind order.
 */
#include "core/conditions.h"

#include "core/game_conditions.h"

#include <algorithm>
#include <bit>

namespace mirelk {

namespace {

// Bit p is set for each prime p up to 31. The next prime is 37, so the mask also serves a pool of
// 35 numbers.
constexpr unsigned long long kPrimeMask = (1ull << 2) | (1ull << 3) | (1ull << 5) | (1ull << 7) | (1ull << 11) |
                                          (1ull << 13) | (1ull << 17) | (1ull << 19) | (1ull << 23) | (1ull << 29) |
                                          (1ull << 31);

// The AC value counts the distinct differences of the pairs beyond the fewest
// the six reds can have (five, for six reds in a row).
constexpr int kAcOffset = kRedsPerTicket - 1;

// Zones are numbered from 0. There is no range check: anything up to the first limit is zone 0 and
// anything past the second is zone 2.
inline int Zone(int r) { return r <= kLastZone1Red ? 0 : (r <= kLastZone2Red ? 1 : 2); }

// The previous-draw and 012-path counts over any number of front numbers.
template <std::size_t N>
int RepeatCountOf(const std::array<std::int8_t, N>& s, PreviousReds previous) {
    // Tests each number's bit in the previous draw's mask, so numbers must lie in 0..63 for the
    // shift to be defined. An empty mask gives 0.
    int n = 0;
    for (auto r : s) n += static_cast<int>((previous >> r) & 1);
    return n;
}
template <std::size_t N>
int NeighbourCountOf(const std::array<std::int8_t, N>& s, PreviousReds previous) {
    // A number counts once even when both its neighbours were drawn, and not at all when it was
    // drawn itself. After 5, 6 and 9, the number 6 is a repeat and adds nothing, 7 adds one, and 8
    // adds one.
    int n = 0;
    for (auto r : s) {
        const bool repeated = (previous >> r) & 1;
        // The shift by r - 1 needs r to be at least 1. For r = 1 it reads bit 0, which
        // PreviousRedsOf never sets, so 1 has only 2 as a neighbour.
        const bool beside = ((previous >> (r - 1)) & 1) || ((previous >> (r + 1)) & 1);
        n += !repeated && beside;
    }
    return n;
}
template <std::size_t N>
int PathCountOf(const std::array<std::int8_t, N>& s, int path) {
    // Counts the numbers whose remainder by 3 equals path, so path is 0, 1 or 2; the three counts
    // add up to N.
    int n = 0;
    for (auto r : s) n += r % 3 == path;
    return n;
}

// The calculators below take the reds already in ascending order.
int OddCountOf(const RedCombo& s) {
    int n = 0;
    for (auto r : s) n += r & 1;
    return n;
}
int BigCountOf(const RedCombo& s) {
    // The limit itself is big: a red equal to kFirstBigRed counts.
    int n = 0;
    for (auto r : s) n += r >= kFirstBigRed;
    return n;
}
int SumOf(const RedCombo& s) {
    int n = 0;
    for (auto r : s) n += r;
    return n;
}
int TailSumOf(const RedCombo& s) {
    // Adds last digits, so 10, 20 and 30 add nothing. The extremes show the table's range: 1, 10,
    // 11, 20, 21, 30 give 3, and 8, 9, 18, 19, 28, 29 give 51.
    int n = 0;
    for (auto r : s) n += r % 10;
    return n;
}
// Neighbours two apart whose upper number has the given parity (1 odd, 0 even).
int StepTwoRunOf(const RedCombo& s, int parity) {
    // Counts steps, not numbers: 3, 5, 7 give 2. Only reds next to each other in the sorted set
    // are compared, so in 3, 4, 5 the step from 3 to 5 does not count.
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += s[i] == s[i - 1] + 2 && (s[i] & 1) == parity;
    return n;
}
int MaxGapOf(const RedCombo& s) {
    // Any real gap between ascending reds exceeds the starting 0.
    int best = 0;
    for (size_t i = 1; i < s.size(); ++i) best = std::max(best, s[i] - s[i - 1]);
    return best;
}
int MinGapOf(const RedCombo& s) {
    // Starts above any possible gap, the widest being 32 between 1 and 33, so the first pair
    // always replaces it.
    int best = kRedMax;
    for (size_t i = 1; i < s.size(); ++i) best = std::min(best, s[i] - s[i - 1]);
    return best;
}
int AcValueOf(const RedCombo& s) {
    // Bit d marks a difference d that occurs, so equal differences count once. For 3, 4, 10, 12,
    // 25, 33 the 15 pairs give 21 and 8 twice each, leaving 13 distinct differences and an AC
    // value of 8. Ascending order keeps the shift from being negative.
    unsigned long long seen = 0;
    for (size_t i = 0; i < s.size(); ++i)
        for (size_t j = i + 1; j < s.size(); ++j) seen |= 1ull << (s[j] - s[i]);
    // 1 to 6 have the differences 1..5 and score 0; 15 different ones score 10, the highest value.
    return std::popcount(seen) - kAcOffset;
}
int ConsecutiveCountOf(const RedCombo& s) {
    // Counts adjacent pairs, so a run of three such as 1, 2, 3 gives 2.
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += s[i] == s[i - 1] + 1;
    return n;
}
int ConsecutiveGroupsOf(const RedCombo& s) {
    // Counts runs whatever their length. For 1, 2, 3, 7, 8, 20 the first run is closed on reaching
    // 7 and the second on reaching 20, which gives 2.
    int groups = 0;
    bool inRun = false;
    for (size_t i = 1; i < s.size(); ++i) {
        const bool consecutive = s[i] == s[i - 1] + 1;
        if (inRun && !consecutive) ++groups;
        inRun = consecutive;
    }
    // A run that reaches the last red meets no break in the loop and is added here: without this,
    // 12, 13 at the end of a set would be missed.
    return groups + (inRun ? 1 : 0);
}
int PrimeCountOf(const RedCombo& s) {
    int n = 0;
    for (auto r : s) n += static_cast<int>((kPrimeMask >> r) & 1);
    return n;
}
int TailGroupsOf(const RedCombo& s) {
    // One bit per last digit, so 1, 11, 21, 31, 2, 12 give 2. At most four reds share a digit,
    // which is why six distinct reds never give 1.
    unsigned seen = 0;
    for (auto r : s) seen |= 1u << (r % 10);
    return std::popcount(seen);
}
int ZoneCountOf(const RedCombo& s, int zone) {
    int n = 0;
    for (auto r : s) n += Zone(r) == zone;
    return n;
}
// One decimal digit per zone: two, three and one reds give 231. No count exceeds 6, so the digits
// cannot carry into each other.
int ZoneRatioOf(const RedCombo& s) { return ZoneCountOf(s, 0) * 100 + ZoneCountOf(s, 1) * 10 + ZoneCountOf(s, 2); }

// Facts of each condition, in ConditionKind order. Axis notes: Sum has columns
// 21-30 … 181-190 and ticks 21 … 183; TailSum columns 3-7 … 48-52 and ticks
// 3 … 51; AcValue 0 … 16, although values above 10 never occur.
constexpr std::array<ConditionInfo, kConditionCount> kConditions = {{
    {ConditionKind::OddCount,
     "OddCount",
     "奇数个数",
     "≤奇数个数≤",
     0,
     6,
     0,
     6,
     2,
     4,
     0,
     7,
     "奇偶得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return OddCountOf(s); }},
    {ConditionKind::BigCount,
     "BigCount",
     "大号个数",
     "≤大号个数≤",
     0,
     6,
     0,
     6,
     1,
     4,
     0,
     7,
     "大小得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return BigCountOf(s); }},
    {ConditionKind::Sum,
     "Sum",
     "号码和值",
     "≤号码和值≤",
     21,
     183,
     21,
     183,
     39,
     139,
     21,
     163,
     "和值得分",
     {21, 17, 10, 163, 10},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return SumOf(s); }},
    {ConditionKind::TailSum,
     "TailSum",
     "尾数和值",
     "≤尾数和值≤",
     3,
     51,
     3,
     51,
     15,
     35,
     3,
     49,
     "尾和得分",
     {3, 10, 5, 49, 5},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return TailSumOf(s); }},
    {ConditionKind::MaxNumber,
     "MaxNumber",
     "最大号码",
     "≤最大号码≤",
     6,
     33,
     6,
     33,
     16,
     27,
     6,
     28,
     "最大号码",
     {6, 28, 1, 28, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return s.back(); }},
    {ConditionKind::MinNumber,
     "MinNumber",
     "最小号码",
     "≤最小号码≤",
     1,
     28,
     1,
     28,
     0,
     11,
     1,
     28,
     "最小号码",
     {1, 28, 1, 28, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return s[0]; }},
    {ConditionKind::OddRun,
     "OddRun",
     "奇号连续",
     "≤奇号连续≤",
     0,
     5,
     0,
     6,
     0,
     3,
     0,
     7,
     "奇连得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return StepTwoRunOf(s, 1); }},
    {ConditionKind::EvenRun,
     "EvenRun",
     "偶号连续",
     "≤偶号连续≤",
     0,
     5,
     0,
     6,
     0,
     3,
     0,
     7,
     "偶连得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return StepTwoRunOf(s, 0); }},
    {ConditionKind::Span,
     "Span",
     "极号间距",
     "≤极号间距≤",
     5,
     32,
     5,
     32,
     13,
     24,
     5,
     28,
     "极号间距",
     {5, 28, 1, 28, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return s.back() - s[0]; }},
    {ConditionKind::MaxGap,
     "MaxGap",
     "最大邻距",
     "≤最大邻距≤",
     1,
     28,
     1,
     28,
     0,
     19,
     1,
     28,
     "大邻得分",
     {1, 28, 1, 28, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return MaxGapOf(s); }},
    {ConditionKind::MinGap,
     "MinGap",
     "最小邻距",
     "≤最小邻距≤",
     1,
     6,
     1,
     6,
     0,
     3,
     1,
     6,
     "小邻得分",
     {1, 6, 1, 6, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return MinGapOf(s); }},
    {ConditionKind::AcValue,
     "AcValue",
     "AC值",
     "≤ 红球AC  ≤",
     0,
     10,
     0,
     16,
     4,
     10,
     0,
     17,
     "AC得分",
     {0, 17, 1, 17, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return AcValueOf(s); }},
    {ConditionKind::ConsecutiveCount,
     "ConsecutiveCount",
     "连号个数",
     "≤连号个数≤",
     0,
     5,
     0,
     6,
     0,
     3,
     0,
     7,
     "连号得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return ConsecutiveCountOf(s); }},
    {ConditionKind::ConsecutiveGroups,
     "ConsecutiveGroups",
     "连号组数",
     "≤连号组数≤",
     0,
     3,
     0,
     3,
     0,
     2,
     0,
     4,
     "连组得分",
     {0, 4, 1, 4, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return ConsecutiveGroupsOf(s); }},
    {ConditionKind::PrimeCount,
     "PrimeCount",
     "质号个数",
     "≤质号个数≤",
     0,
     6,
     0,
     6,
     1,
     3,
     0,
     7,
     "质数得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return PrimeCountOf(s); }},
    {ConditionKind::TailGroups,
     "TailGroups",
     "尾数组数",
     "≤尾数组数≤",
     2,
     6,
     0,
     6,
     3,
     6,
     0,
     7,
     "尾组得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return TailGroupsOf(s); }},
    {ConditionKind::Zone1Count,
     "Zone1Count",
     "一区个数",
     "≤一区个数≤",
     0,
     6,
     0,
     6,
     0,
     4,
     0,
     7,
     "一区得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return ZoneCountOf(s, 0); }},
    {ConditionKind::Zone2Count,
     "Zone2Count",
     "二区个数",
     "≤二区个数≤",
     0,
     6,
     0,
     6,
     0,
     4,
     0,
     7,
     "二区得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return ZoneCountOf(s, 1); }},
    {ConditionKind::Zone3Count,
     "Zone3Count",
     "三区个数",
     "≤三区个数≤",
     0,
     6,
     0,
     6,
     0,
     4,
     0,
     7,
     "三区得分",
     {0, 7, 1, 7, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return ZoneCountOf(s, 2); }},
    {ConditionKind::ZoneRatio,
     "ZoneRatio",
     "三区比值",
     "≤三区比值≤",
     6,
     600,
     0,
     27,
     0,
     27,
     0,
     28,
     "三区分布",
     {0, kZoneRatioCount, 1, kZoneRatioCount, 1},
     false,
     true,
     [](const RedCombo& s, PreviousReds) -> int { return ZoneRatioOf(s); }},
    {ConditionKind::RepeatCount,
     "RepeatCount",
     "重号个数",
     "≤重号个数≤",
     0,
     6,
     0,
     6,
     0,
     6,
     0,
     0,
     "",
     {0, 7, 1, 7, 1},
     true,
     false,
     [](const RedCombo& s, PreviousReds p) -> int { return ComputeRepeatCount(s, p); }},
    {ConditionKind::NeighbourCount,
     "NeighbourCount",
     "邻号个数",
     "≤邻号个数≤",
     0,
     6,
     0,
     6,
     0,
     6,
     0,
     0,
     "",
     {0, 7, 1, 7, 1},
     true,
     false,
     [](const RedCombo& s, PreviousReds p) -> int { return ComputeNeighbourCount(s, p); }},
    {ConditionKind::Path0Count,
     "Path0Count",
     "0路个数",
     "≤0路个数≤",
     0,
     6,
     0,
     6,
     0,
     6,
     0,
     0,
     "",
     {0, 7, 1, 7, 1},
     false,
     false,
     [](const RedCombo& s, PreviousReds) { return ComputePathCount(s, 0); }},
    {ConditionKind::Path1Count,
     "Path1Count",
     "1路个数",
     "≤1路个数≤",
     0,
     6,
     0,
     6,
     0,
     6,
     0,
     0,
     "",
     {0, 7, 1, 7, 1},
     false,
     false,
     [](const RedCombo& s, PreviousReds) { return ComputePathCount(s, 1); }},
    {ConditionKind::Path2Count,
     "Path2Count",
     "2路个数",
     "≤2路个数≤",
     0,
     6,
     0,
     6,
     0,
     6,
     0,
     0,
     "",
     {0, 7, 1, 7, 1},
     false,
     false,
     [](const RedCombo& s, PreviousReds) { return ComputePathCount(s, 2); }},
    {ConditionKind::SumTail,
     "SumTail",
     "和值尾数",
     "≤和值尾数≤",
     0,
     9,
     0,
     9,
     0,
     9,
     0,
     0,
     "",
     {0, 10, 1, 10, 1},
     false,
     false,
     [](const RedCombo& s, PreviousReds) { return ComputeSumTail(s); }},
}};

// A missing row, or rows out of ConditionKind order, stop the build.
constexpr bool RowsInKindOrder() {
    // Row k has to describe the kind with index k, or code that finds a row by its kind's index
    // would read another condition's limits and calculator. The null test catches a row left
    // without a calculator.
    for (int k = 0; k < kConditionCount; ++k)
        if (kConditions[static_cast<size_t>(k)].kind != KindAt(k) ||
            kConditions[static_cast<size_t>(k)].compute == nullptr)
            return false;
    return true;
}
static_assert(RowsInKindOrder(), "every ConditionKind needs its row in kConditions, in order");
// Ties the count to the last kind. A kind added after SumTail with a larger kConditionCount fails
// here until this line names the new last one.
static_assert(Index(ConditionKind::SumTail) + 1 == kConditionCount, "kConditionCount counts every ConditionKind");
static_assert(kScoredConditionCount <= kConditionCount);

// One value of ComputeAllConditions tagged with its condition: the list of
// them is checked to name every ConditionKind once, in order, so a condition
// left out of it stops the build instead of reading 0.
template <ConditionKind Kind>
struct ValueOf {
    // The kind lives in the type alone, so the tag costs nothing at run time.
    int value;
};
template <std::size_t N>
constexpr bool KindsInOrder(const ConditionKind (&kinds)[N]) {
    // Compares the list with the kinds from index 0 on, so a swapped, repeated or skipped kind is
    // found at the first place it differs.
    for (std::size_t k = 0; k < N; ++k)
        if (kinds[k] != KindAt(static_cast<int>(k))) return false;
    return true;
}
// Braced, so the values are computed in the order written.
template <ConditionKind... Kinds>
struct InKindOrder {
    ConditionValues values;
    // The template arguments are deduced from the ValueOf entries passed in, and the pack expands
    // in their order, so values[k] is the k-th entry.
    [[gnu::always_inline]] InKindOrder(ValueOf<Kinds>... v) : values{v.value...} {
        constexpr ConditionKind kinds[] = {Kinds...};
        // Needed beside the order check, which would accept a list that merely stops early.
        static_assert(sizeof...(Kinds) == kConditionCount,
                      "ComputeAllConditions needs a value for every ConditionKind");
        static_assert(KindsInOrder(kinds), "ComputeAllConditions lists the values in ConditionKind order");
    }
};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run.
const std::array<ConditionInfo, kConditionCount>& ConditionTable() { return kConditions; }

int ZoneRatioIndex(int code) {
    // The binary search relies on kZoneRatioCodes being ascending. It finds the first code not
    // below the one asked for, so a number between codes, such as 14, needs the equality test
    // below and gives -1.
    const auto it = std::lower_bound(kZoneRatioCodes.begin(), kZoneRatioCodes.end(), code);
    if (it == kZoneRatioCodes.end() || *it != code) return -1;
    return static_cast<int>(it - kZoneRatioCodes.begin());
}

int BoundListSize(ConditionKind kind) {
    const auto& info = Info(kind);
    // Both ends are in the list: Sum runs from 21 to 183, which makes 163 entries.
    return info.listLast - info.listFirst + 1;
}

bool BoundValueAt(ConditionKind kind, int position, int& value) {
    // A position outside the list leaves value untouched.
    if (position < 0 || position >= BoundListSize(kind)) return false;
    // The ZoneRatio list holds positions 0..27, which are looked up as codes; other lists are
    // consecutive numbers, so position 5 of Sum is 21 + 5 = 26.
    value = kind == ConditionKind::ZoneRatio ? kZoneRatioCodes[static_cast<size_t>(position)]
                                             : Info(kind).listFirst + position;
    return true;
}

RedCombo SortedReds(const RedCombo& reds) {
    // Works on a copy, so the caller's reds keep their stored order.
    RedCombo s = reds;
    std::sort(s.begin(), s.end());
    return s;
}

// Odd, big, sum and tail counts look at each red by itself, so the reds are taken in whatever
// order they are stored.
int ComputeOddCount(const RedCombo& reds) { return OddCountOf(reds); }
int ComputeBigCount(const RedCombo& reds) { return BigCountOf(reds); }
int ComputeSum(const RedCombo& reds) { return SumOf(reds); }
int ComputeTailSum(const RedCombo& reds) { return TailSumOf(reds); }
// Searches the whole set instead of taking the last element, since the reds may be unsorted here.
int ComputeMaxNumber(const RedCombo& reds) { return *std::max_element(reds.begin(), reds.end()); }
int ComputeMinNumber(const RedCombo& reds) { return *std::min_element(reds.begin(), reds.end()); }
// This and the other calculators that compare one red with another sort first: on unsorted reds
// neighbours in the array are not neighbours in value.
int ComputeOddRun(const RedCombo& reds) { return StepTwoRunOf(SortedReds(reds), 1); }
int ComputeEvenRun(const RedCombo& reds) { return StepTwoRunOf(SortedReds(reds), 0); }
// The difference of the extremes needs no sorted copy.
int ComputeSpan(const RedCombo& reds) { return ComputeMaxNumber(reds) - ComputeMinNumber(reds); }
int ComputeMaxGap(const RedCombo& reds) { return MaxGapOf(SortedReds(reds)); }
int ComputeMinGap(const RedCombo& reds) { return MinGapOf(SortedReds(reds)); }
// Sorting also keeps the differences from being negative, which AcValueOf uses as shift amounts.
int ComputeAcValue(const RedCombo& reds) { return AcValueOf(SortedReds(reds)); }
int ComputeConsecutiveCount(const RedCombo& reds) { return ConsecutiveCountOf(SortedReds(reds)); }
int ComputeConsecutiveGroups(const RedCombo& reds) { return ConsecutiveGroupsOf(SortedReds(reds)); }
// Primes, last digits and zones do not depend on the order either, so no copy is sorted for these.
int ComputePrimeCount(const RedCombo& reds) { return PrimeCountOf(reds); }
int ComputeTailGroups(const RedCombo& reds) { return TailGroupsOf(reds); }
int ComputeZone1Count(const RedCombo& reds) { return ZoneCountOf(reds, 0); }
int ComputeZone2Count(const RedCombo& reds) { return ZoneCountOf(reds, 1); }
int ComputeZone3Count(const RedCombo& reds) { return ZoneCountOf(reds, 2); }
int ComputeZoneRatio(const RedCombo& reds) { return ZoneRatioOf(reds); }

// The previous draw comes as a bit mask, as PreviousRedsOf builds it, not as a list of reds.
int ComputeRepeatCount(const RedCombo& reds, PreviousReds previous) { return RepeatCountOf(reds, previous); }
int ComputeNeighbourCount(const RedCombo& reds, PreviousReds previous) { return NeighbourCountOf(reds, previous); }
int ComputePathCount(const RedCombo& reds, int path) { return PathCountOf(reds, path); }
// Last digit of the sum, not of the tail sum: a sum of 123 gives 3.
int ComputeSumTail(const RedCombo& reds) { return SumOf(reds) % 10; }

PreviousReds PreviousRedsOf(const RedCombo& reds) {
    // Bit r stands for red r. Numbers outside 1..33 are skipped, which keeps the shift defined for
    // negative bytes and bit 0 clear, as the neighbour test for red 1 needs.
    PreviousReds bits = 0;
    for (auto r : reds)
        if (r >= 1 && r <= kRedMax) bits |= PreviousReds{1} << r;
    return bits;
}

int ComputeCondition(ConditionKind kind, const RedCombo& reds, PreviousReds previous) {
    // Guards the table lookup against a kind made from an arbitrary integer; such a kind reads as
    // 0, which is also a real value of many conditions.
    if (Index(kind) < 0 || Index(kind) >= kConditionCount) return 0;
    // The table's calculators take the smallest and largest red from the ends of the array, so
    // they must be given sorted reds.
    return Info(kind).compute(SortedReds(reds), previous);
}

// Compares with the table's English name exactly, including case. When no row matches, kind keeps
// what the caller had in it.
bool ConditionByName(std::string_view name, ConditionKind& kind) {
    for (const ConditionInfo& info : kConditions) {
        if (info.name == name) {
            kind = info.kind;
            return true;
        }
    }
    return false;
}

namespace {

// One pass over the ascending front numbers of the shape; this is the hot path
// of the bulk filters, inlined into each game's entry point.
template <class Shape>
[[gnu::always_inline]] inline ConditionValues FrontValuesOf(const FrontNumbers<Shape>& s, PreviousReds previous) {
    using Rules = FrontRules<Shape>;
    // The same split as Zone, with the limits of the shape instead of those of the reds.
    const auto zoneOf = [](int r) { return r <= Rules::kLastZone1 ? 0 : (r <= Rules::kLastZone2 ? 1 : 2); };
    int odd = 0, big = 0, sum = 0, tailSum = 0, primes = 0, zones[3] = {0, 0, 0};
    // minGap starts at the pool size, which no gap can reach; the other running values start at 0
    // and only grow.
    int oddRun = 0, evenRun = 0, maxGap = 0, minGap = Rules::kPool, consecutive = 0, groups = 0;
    unsigned tails = 0;
    // Bit d for a difference d, as in AcValueOf; 64 bits hold any difference within the pool.
    unsigned long long differences = 0;
    bool inRun = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const int r = s[i];
        odd += r & 1;
        big += r >= Rules::kFirstBig;
        sum += r;
        tailSum += r % 10;
        tails |= 1u << (r % 10);
        primes += static_cast<int>((kPrimeMask >> r) & 1);
        ++zones[zoneOf(r)];
        // Pairs each number with the ones before it, so every pair is met once; ascending order
        // makes r the larger of the two.
        for (size_t j = 0; j < i; ++j) differences |= 1ull << (r - s[j]);
        // The first number has no predecessor, and everything below needs the gap to it.
        if (i == 0) continue;
        // For 3, 4, 10, 12, 25, 33 the gaps are 1, 6, 2, 13, 8: maxGap ends at 13, minGap at 1,
        // and the step from 10 to 12 adds one to evenRun.
        const int gap = r - s[i - 1];
        maxGap = std::max(maxGap, gap);
        minGap = std::min(minGap, gap);
        // A gap of 2 joins numbers of the same parity, so testing the upper one is enough.
        oddRun += gap == 2 && (r & 1);
        evenRun += gap == 2 && !(r & 1);
        consecutive += gap == 1;
        // A run is counted when it breaks, so inRun must still hold the state of the previous gap
        // here and is updated afterwards.
        if (inRun && gap != 1) ++groups;
        inRun = gap == 1;
    }
    // Counts a run that lasts up to the final number.
    groups += inRun ? 1 : 0;
    using K = ConditionKind;
    // Each value carries its kind, so an entry in the wrong place fails to compile. A new
    // condition needs an entry here as well as a row in kConditions.
    return InKindOrder{ValueOf<K::OddCount>{odd},
                       ValueOf<K::BigCount>{big},
                       ValueOf<K::Sum>{sum},
                       ValueOf<K::TailSum>{tailSum},
                       ValueOf<K::MaxNumber>{s.back()},
                       ValueOf<K::MinNumber>{s[0]},
                       ValueOf<K::OddRun>{oddRun},
                       ValueOf<K::EvenRun>{evenRun},
                       ValueOf<K::Span>{s.back() - s[0]},
                       ValueOf<K::MaxGap>{maxGap},
                       ValueOf<K::MinGap>{minGap},
                       ValueOf<K::AcValue>{std::popcount(differences) - Rules::kAcOffset},
                       ValueOf<K::ConsecutiveCount>{consecutive},
                       ValueOf<K::ConsecutiveGroups>{groups},
                       ValueOf<K::PrimeCount>{primes},
                       ValueOf<K::TailGroups>{std::popcount(tails)},
                       ValueOf<K::Zone1Count>{zones[0]},
                       ValueOf<K::Zone2Count>{zones[1]},
                       ValueOf<K::Zone3Count>{zones[2]},
                       ValueOf<K::ZoneRatio>{zones[0] * 100 + zones[1] * 10 + zones[2]},
                       ValueOf<K::RepeatCount>{RepeatCountOf(s, previous)},
                       ValueOf<K::NeighbourCount>{NeighbourCountOf(s, previous)},
                       ValueOf<K::Path0Count>{PathCountOf(s, 0)},
                       ValueOf<K::Path1Count>{PathCountOf(s, 1)},
                       ValueOf<K::Path2Count>{PathCountOf(s, 2)},
                       ValueOf<K::SumTail>{sum % 10}}
        .values;
}

}  // namespace

ConditionValues ComputeAllConditions(const RedCombo& reds, PreviousReds previous) {
    // Reds usually stored in order are only copied; others are sorted, because the pass takes
    // differences and the end elements as they stand.
    const RedCombo s = std::is_sorted(reds.begin(), reds.end()) ? reds : SortedReds(reds);
    return FrontValuesOf<SsqShape>(s, previous);
}

template <class Shape>
ConditionValues ComputeFrontConditions(const FrontNumbers<Shape>& ascending, PreviousReds previous) {
    // Passed on without sorting or checking: numbers out of order would give negative shifts in
    // the difference mask.
    return FrontValuesOf<Shape>(ascending, previous);
}
// The template's body is visible only here, so other units link against these two instantiations;
// a further shape needs its own line.
template ConditionValues ComputeFrontConditions<SsqShape>(const FrontNumbers<SsqShape>&, PreviousReds);
template ConditionValues ComputeFrontConditions<DltShape>(const FrontNumbers<DltShape>&, PreviousReds);

}  // namespace mirelk
