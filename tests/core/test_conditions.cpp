/*
 * Checks the condition calculators in three ways: against rows worked by hand, over every stored
 * order of one red set, and over all C(33,6) red sets. ComputeAllConditions and the single
 * ComputeCondition are held against each other throughout. The exhaustive pass collects the values
 * each condition really takes and compares them with the ranges, bound lists and score bins that
 * Info states. The last tests cover the lookups built on those tables, from zone ratio code to
 * index and from list position to bound value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/conditions.h"
#include "red_combo_util.h"

using namespace mirelk;

namespace {
using mirelk::testing::R;

using mirelk::testing::ForEachCombination;
}  // namespace

TEST(Conditions, WorkedTable) {
    // Today's twenty; the appended ones have their own table below.
    const struct {
        RedCombo reds;
        // Values stand in KindAt order. For 5 10 15 20 32 33 they begin with 3 odd, 3 big, sum 115
        // and sum of last digits 5+0+5+0+2+3 = 15, and end with the zone counts 2, 2, 2 and their
        // code 222. A code is a plain number, so six reds in the third zone give 6, not 006.
        std::array<int, kScoredConditionCount> values;
    } rows[] = {
        {R({1, 2, 3, 4, 5, 6}), {3, 0, 21, 21, 6, 1, 0, 0, 5, 1, 1, 0, 5, 1, 3, 6, 6, 0, 0, 600}},
        {R({1, 3, 5, 7, 9, 11}), {6, 0, 36, 26, 11, 1, 5, 0, 10, 2, 2, 0, 0, 0, 4, 5, 6, 0, 0, 600}},
        {R({2, 4, 6, 8, 10, 12}), {0, 0, 42, 22, 12, 2, 0, 5, 10, 2, 2, 0, 0, 0, 1, 5, 5, 1, 0, 510}},
        {R({1, 2, 4, 5, 7, 8}), {3, 0, 27, 27, 8, 1, 1, 1, 7, 2, 1, 2, 3, 3, 3, 6, 6, 0, 0, 600}},
        {R({3, 5, 6, 7, 20, 33}), {4, 2, 74, 24, 33, 3, 1, 0, 30, 13, 1, 7, 2, 1, 3, 5, 4, 1, 1, 411}},
        {R({5, 10, 15, 20, 32, 33}), {3, 3, 115, 15, 33, 5, 0, 0, 28, 12, 1, 7, 1, 1, 1, 4, 2, 2, 2, 222}},
        {R({28, 29, 30, 31, 32, 33}), {3, 6, 183, 23, 33, 28, 0, 0, 5, 1, 1, 0, 5, 1, 2, 6, 0, 0, 6, 6}},
        // Zone and size borders: 11|12, 16|17, 22|23.
        {R({11, 12, 16, 17, 22, 23}), {3, 3, 101, 21, 23, 11, 0, 0, 12, 5, 1, 3, 3, 3, 3, 5, 1, 4, 1, 141}},
    };
    for (const auto& row : rows) {
        const ConditionValues all = ComputeAllConditions(row.reds);
        // The computed array also holds the appended conditions, so the comparison runs over the
        // length of the row only.
        EXPECT_TRUE(std::equal(row.values.begin(), row.values.end(), all.begin()));
        // The single calculators are checked one by one, so a failure names its condition.
        for (int k = 0; k < kScoredConditionCount; ++k)
            EXPECT_EQ(ComputeCondition(KindAt(k), row.reds), row.values[static_cast<size_t>(k)])
                << Info(KindAt(k)).name;
    }
}

TEST(Conditions, ValuesDoNotDependOnStoredOrder) {
    RedCombo reds = R({3, 5, 6, 7, 20, 33});
    const auto expected = ComputeAllConditions(reds);
    // next_permutation stops after the highest order, so only a sorted start visits all 720 orders
    // of the six reds.
    std::sort(reds.begin(), reds.end());
    do {
        ASSERT_EQ(ComputeAllConditions(reds), expected);
        for (int k = 0; k < kConditionCount; ++k)
            ASSERT_EQ(ComputeCondition(KindAt(k), reds), expected[static_cast<size_t>(k)]);
    } while (std::next_permutation(reds.begin(), reds.end()));
}

TEST(Conditions, EveryCombinationTakesExactlyTheRange) {
    // One ordered set per condition, so its first and last elements are the smallest and largest
    // value met.
    std::array<std::set<int>, kConditionCount> seen;
    long long count = 0;
    // A previous draw whose neighbours are twelve other reds: repeats and neighbours reach 0..6.
    const PreviousReds previous = PreviousRedsOf(R({5, 10, 15, 20, 25, 30}));
    ForEachCombination([&](const RedCombo& c) {
        const auto values = ComputeAllConditions(c, previous);
        for (size_t k = 0; k < values.size(); ++k) seen[k].insert(values[k]);
        // The one-pass bulk computation agrees with the single calculators.
        if (count % 7 == 0) {
            // Every seventh set is enough here, 158,224 of them. A failing ASSERT leaves only the
            // lambda: the walk goes on, but that set is not added to the count, so the total below
            // fails as well.
            for (int k = 0; k < kConditionCount; ++k)
                ASSERT_EQ(ComputeCondition(KindAt(k), c, previous), values[static_cast<size_t>(k)])
                    << Info(KindAt(k)).name;
        }
        ++count;
    });
    EXPECT_EQ(count, 1107568);
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& info = Info(KindAt(k));
        const auto& values = seen[static_cast<size_t>(k)];
        // The codes have gaps, 28 of them between 6 and 600, so the size check below would not
        // hold. They are compared with the whole list, which must be ascending like the set.
        if (info.kind == ConditionKind::ZoneRatio) {
            EXPECT_EQ(std::vector<int>(values.begin(), values.end()),
                      std::vector<int>(kZoneRatioCodes.begin(), kZoneRatioCodes.end()));
            continue;
        }
        EXPECT_EQ(*values.begin(), info.minValue) << info.name;
        EXPECT_EQ(*values.rbegin(), info.maxValue) << info.name;
        // With both ends right, a matching size means no value between them is missing: 0..6 needs
        // seven different values.
        EXPECT_EQ(static_cast<int>(values.size()), info.maxValue - info.minValue + 1) << info.name;
        // Every value fits the bound lists and the score bins.
        EXPECT_GE(info.minValue, info.listFirst) << info.name;
        EXPECT_LE(info.maxValue, info.listLast) << info.name;
        // The appended conditions have no score bins to check, though their bound lists were
        // checked above.
        if (k >= kScoredConditionCount) continue;  // not scored
        EXPECT_GE(info.minValue, info.scoreFirst) << info.name;
        // The end is exclusive: seven bins from 0 hold the values 0..6.
        EXPECT_LT(info.maxValue, info.scoreFirst + info.scoreBins) << info.name;
    }
}

TEST(ZoneRatio, IndexOfCodes) {
    // The codes are ascending: seven begin with 0 and six with 1, then 204 and 213 precede 222,
    // which makes its index 7 + 6 + 2 = 15. The digits must add up to six, so 7 and 0 are no codes
    // and give -1.
    EXPECT_EQ(ZoneRatioIndex(6), 0);
    EXPECT_EQ(ZoneRatioIndex(222), 15);
    EXPECT_EQ(ZoneRatioIndex(600), 27);
    EXPECT_EQ(ZoneRatioIndex(7), -1);
    EXPECT_EQ(ZoneRatioIndex(0), -1);
    for (int i = 0; i < kZoneRatioCount; ++i) EXPECT_EQ(ZoneRatioIndex(kZoneRatioCodes[static_cast<size_t>(i)]), i);
}

TEST(ConditionTable, DefaultBoundsDenoteTheDocumentedValues) {
    // Condition, lower and upper value at the default positions.
    const int expected[kConditionCount][2] = {{2, 4},
                                              {1, 4},
                                              {60, 160},
                                              {18, 38},
                                              {22, 33},
                                              {1, 12},
                                              {0, 3},
                                              {0, 3},
                                              {18, 29},
                                              {1, 20},
                                              {1, 4},
                                              {4, 10},
                                              {0, 3},
                                              {0, 2},
                                              {1, 3},
                                              {3, 6},
                                              {0, 4},
                                              {0, 4},
                                              {0, 4},
                                              {6, 600},
                                              // the appended ones span their domains
                                              {0, 6},
                                              {0, 6},
                                              {0, 6},
                                              {0, 6},
                                              {0, 6},
                                              {0, 9}};
    for (int k = 0; k < kConditionCount; ++k) {
        // The defaults are positions in the condition's bound list, not values, so BoundValueAt
        // must translate them before they can be compared.
        const auto& info = Info(KindAt(k));
        int lower = -1, upper = -1;
        ASSERT_TRUE(BoundValueAt(info.kind, info.defaultLowerPos, lower));
        ASSERT_TRUE(BoundValueAt(info.kind, info.defaultUpperPos, upper));
        EXPECT_EQ(lower, expected[k][0]) << info.name;
        EXPECT_EQ(upper, expected[k][1]) << info.name;
    }
    int value = 0;
    // Positions count from 0. One past the end or below 0 is refused through the return value.
    EXPECT_FALSE(BoundValueAt(ConditionKind::OddCount, 7, value));
    EXPECT_FALSE(BoundValueAt(ConditionKind::ZoneRatio, -1, value));
    // Sums run from 1+2+3+4+5+6 = 21 to 28+29+30+31+32+33 = 183, which makes 163 entries.
    EXPECT_EQ(BoundListSize(ConditionKind::Sum), 163);
    // Six reds reach only 0..10 here, yet the list has 17 entries: a list may be wider than the
    // values, so its size cannot be derived from minValue and maxValue.
    EXPECT_EQ(BoundListSize(ConditionKind::AcValue), 17);
}
