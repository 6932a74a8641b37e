// The fast verdicts must agree with the reference calculators for every red set.
#include <gtest/gtest.h>

#include <random>

#include "core/condition_judge.h"

namespace mirelk {
namespace {

// Calls `visit` with each of the C(33,6) red sets in ascending order.
template <class Visit>
void ForEveryRedSet(Visit visit) {
    RedCombo s;
    for (int a = 1; a <= 28; ++a)
        for (int b = a + 1; b <= 29; ++b)
            for (int c = b + 1; c <= 30; ++c)
                for (int d = c + 1; d <= 31; ++d)
                    for (int e = d + 1; e <= 32; ++e)
                        for (int f = e + 1; f <= 33; ++f) {
                            s = {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c),
                                 static_cast<std::int8_t>(d), static_cast<std::int8_t>(e), static_cast<std::int8_t>(f)};
                            visit(s);
                        }
}

TEST(ConditionJudge, ValuesEqualTheCalculatorsForEveryRedSet) {
    long long sets = 0, mismatches = 0;
    ForEveryRedSet([&](const RedCombo& reds) {
        ++sets;
        if (ConditionValuesOfBits(RedBits(reds)) != ComputeAllConditions(reds)) {
            if (++mismatches <= 3) ADD_FAILURE() << "first red " << int(reds[0]) << " .. last red " << int(reds[5]);
        }
    });
    EXPECT_EQ(sets, 1'107'568);
    EXPECT_EQ(mismatches, 0);
}

TEST(ConditionJudge, StoredOrderDoesNotMatter) {
    const RedCombo stored = {20, 3, 33, 7, 5, 6};  // bankers or water first
    EXPECT_EQ(ConditionValuesOfBits(RedBits(stored)), ComputeAllConditions(SortedReds(stored)));
}

// Reds that are no red set (a repeat, 0, 34, a byte beyond 63 that would alias a
// red if taken modulo 64) are outside every bound; with nothing enabled they
// are still rejected as no red set.
TEST(ConditionJudge, RedsThatAreNoRedSetLieOutsideEveryBound) {
    const RedCombo cases[] = {
        {1, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 34}, {65, 2, 3, 4, 5, 6}, {-1, 2, 3, 4, 5, 6}};
    ConditionFilter wide;
    for (auto& entry : wide.entries) entry = {true, -1000, 1000};
    for (const RedCombo& reds : cases) {
        EXPECT_EQ(ConditionJudge(wide).OutOfBounds(reds), kEveryCondition | kNotARedSet);
        EXPECT_EQ(ConditionJudge(ConditionFilter{}).Rejections(reds), kNotARedSet);
        EXPECT_EQ(ConditionValuesOfBits(RedBits(reds)), ConditionValues{});
    }
    const RedCombo valid = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ConditionJudge(wide).OutOfBounds(valid), 0u);
}

// Random bounds, some enabled, some crossed or out of every list: the rejections
// are exactly the enabled conditions PassesFilter would fail on.
TEST(ConditionJudge, RejectionsAgreeWithPassesFilter) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        ConditionFilter filter;
        for (int k = 0; k < kConditionCount; ++k) {
            const auto& info = Info(KindAt(k));
            auto& entry = filter.entries[static_cast<size_t>(k)];
            entry.enabled = random() % 3 != 0;
            std::uniform_int_distribution<int> value(info.minValue - 1, info.maxValue + 1);
            entry.lower = value(random);
            entry.upper = value(random);
            if (random() % 5 != 0 && entry.upper < entry.lower) std::swap(entry.lower, entry.upper);
        }
        // Every other round without a previous draw: the previous-draw conditions then never fail.
        if (round % 2 == 1) filter.previous = PreviousRedsOf({3, 4, 11, 17, 18, 30});
        const ConditionJudge judge(filter);
        std::mt19937 pick(static_cast<unsigned>(round));
        for (int t = 0; t < 2000; ++t) {
            RedCombo reds{};
            std::uint64_t used = 0;
            for (auto& r : reds) {
                int v;
                do v = static_cast<int>(pick() % 33) + 1;
                while (used >> v & 1);
                used |= 1ull << v;
                r = static_cast<std::int8_t>(v);
            }
            const ConditionMask rejections = judge.Rejections(reds);
            ASSERT_EQ(rejections == 0, PassesFilter(filter, reds));
            const auto values = ComputeAllConditions(reds, filter.previous);
            for (int k = 0; k < kConditionCount; ++k) {
                const auto& entry = filter.entries[static_cast<size_t>(k)];
                const bool free = Info(KindAt(k)).needsPrevious && filter.previous == kNoPreviousDraw;
                const bool outside = !free && (values[static_cast<size_t>(k)] < entry.lower ||
                                               values[static_cast<size_t>(k)] > entry.upper);
                ASSERT_EQ((judge.OutOfBounds(reds) >> k) & 1, outside ? 1u : 0u) << "condition " << k;
                ASSERT_EQ((rejections >> k) & 1, outside && entry.enabled ? 1u : 0u) << "condition " << k;
            }
        }
    }
}

TEST(ConditionJudge, FirstConditionIsInDialogOrder) {
    EXPECT_EQ(FirstCondition(ConditionBit(ConditionKind::Sum) | ConditionBit(ConditionKind::ZoneRatio)),
              Index(ConditionKind::Sum));
    EXPECT_EQ(FirstCondition(ConditionBit(ConditionKind::ZoneRatio)), Index(ConditionKind::ZoneRatio));
}

}  // namespace
}  // namespace mirelk
