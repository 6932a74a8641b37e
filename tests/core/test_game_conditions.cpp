// The conditions of each game over every front set: the one-pass calculator,
// the bit-pattern fast path and the game's domain table agree exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "core/condition_bits.h"
#include "core/game_conditions.h"

namespace mirelk {
namespace {

// Number r becomes bit r, so bit 0 stays clear and {1, 2, 3, 4, 5} gives 62. The shifted one must
// be 64 bits wide because the larger pool reaches 35.
template <class Shape>
std::uint64_t BitsOf(const FrontNumbers<Shape>& front) {
    std::uint64_t m = 0;
    for (auto r : front) m |= std::uint64_t{1} << r;
    return m;
}

// Calls f on every ascending front set of the shape.
template <class Shape, class F>
void ForEachFrontSet(F&& f) {
    FrontNumbers<Shape> s{};
    constexpr int kPicks = Shape::kFrontPicks, kPool = Shape::kFrontPool;
    for (int i = 0; i < kPicks; ++i) s[static_cast<size_t>(i)] = static_cast<std::int8_t>(i + 1);
    // Steps through the sets in lexicographic order, like an odometer. Slot i can rise no higher
    // than kPool - kPicks + 1 + i, since the slots after it need larger numbers. With 6 of 33 the
    // last slot stops at 33 and the first at 28.
    while (true) {
        f(s);
        int i = kPicks - 1;
        while (i >= 0 && s[static_cast<size_t>(i)] == kPool - kPicks + 1 + i) --i;
        // Every slot is at its highest value, so the set just passed to f was the last.
        if (i < 0) return;
        ++s[static_cast<size_t>(i)];
        // The slots after the raised one restart at the smallest ascending values: after {1, 2, 3,
        // 4, 5, 33} comes {1, 2, 3, 4, 6, 7}.
        for (int j = i + 1; j < kPicks; ++j)
            s[static_cast<size_t>(j)] = static_cast<std::int8_t>(s[static_cast<size_t>(j - 1)] + 1);
    }
}

// Left undefined on purpose of the specializations below: a shape without its own facts does not
// compile in the typed test.
template <class Shape>
struct GameFacts;
template <>
struct GameFacts<SsqShape> {
    // 33 choose 6.
    static constexpr long long kFrontSets = 1'107'568;
    // Its neighbours are twelve other reds: repeats and neighbours reach 0..6.
    static constexpr std::array<int, 6> kPrevious = {5, 10, 15, 20, 25, 30};
};
template <>
struct GameFacts<DltShape> {
    // 35 choose 5.
    static constexpr long long kFrontSets = 324'632;
    // Its neighbours are ten other numbers: repeats and neighbours reach 0..5.
    static constexpr std::array<int, 5> kPrevious = {5, 10, 15, 20, 25};
};

template <class Shape>
class FrontConditions : public ::testing::Test {};
using Shapes = ::testing::Types<SsqShape, DltShape>;
TYPED_TEST_SUITE(FrontConditions, Shapes);

// Runs the calculator and the bit-pattern path side by side on each set, collects the values each
// condition takes, then holds the domain table against them. A domain that is too wide fails just
// like one that is too narrow.
TYPED_TEST(FrontConditions, EveryFrontSetTakesExactlyTheDomainAndTheFastPathAgrees) {
    using Shape = TypeParam;
    PreviousReds previous = 0;
    // The same bit layout as BitsOf, with bit r for number r.
    for (int r : GameFacts<Shape>::kPrevious) previous |= PreviousReds{1} << r;
    std::array<std::set<int>, kConditionCount> seen;
    long long count = 0;
    ForEachFrontSet<Shape>([&](const FrontNumbers<Shape>& s) {
        const ConditionValues values = ComputeFrontConditions<Shape>(s, previous);
        const condition_bits::ValueBytes bytes = condition_bits::ValuesOfBits<Shape>(BitsOf<Shape>(s), previous);
        for (int k = 0; k < kConditionCount; ++k) {
            const int value = values[static_cast<size_t>(k)];
            seen[static_cast<size_t>(k)].insert(value);
            // A zone ratio code such as 600 does not fit in a byte, so the fast path gives its
            // index in the list of codes; other conditions are compared by value.
            const int expectedByte = KindAt(k) == ConditionKind::ZoneRatio ? ZoneRatioIndexOf<Shape>(value) : value;
            // A failed assertion leaves only the lambda, so the walk goes on with the next set,
            // and the skipped increment makes the final count fall short too.
            ASSERT_EQ(condition_bits::ValueByte(bytes, k), expectedByte) << Info(KindAt(k)).name << " at " << count;
        }
        ++count;
    });
    EXPECT_EQ(count, GameFacts<Shape>::kFrontSets);
    const ConditionDomains& domains = FrontConditionDomains<Shape>();
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& d = domains[static_cast<size_t>(k)];
        const auto& values = seen[static_cast<size_t>(k)];
        const std::string_view name = Info(KindAt(k)).name;
        // The sets are ordered, so their first and last elements are the smallest and largest
        // values seen.
        EXPECT_EQ(*values.begin(), d.minValue) << name;
        EXPECT_EQ(*values.rbegin(), d.maxValue) << name;
        // The defaults must be values that some front set really takes, not just numbers within
        // the range.
        EXPECT_TRUE(values.count(d.defaultLower) && values.count(d.defaultUpper)) << name;
        // Zone ratio codes have gaps, so the width check further down cannot hold for them. The
        // full code list is compared instead, and the list bounds are positions in it, from 0 to
        // size - 1.
        if (KindAt(k) == ConditionKind::ZoneRatio) {
            const auto& codes = FrontRules<Shape>::kZoneRatioCodes;
            EXPECT_EQ(std::vector<int>(values.begin(), values.end()), std::vector<int>(codes.begin(), codes.end()));
            EXPECT_EQ(d.listFirst, 0);
            EXPECT_EQ(d.listLast, static_cast<int>(codes.size()) - 1);
            continue;
        }
        // With both ends already matched, as many distinct values as the range is wide means that
        // no value between them is missing.
        EXPECT_EQ(static_cast<int>(values.size()), d.maxValue - d.minValue + 1) << name;
        EXPECT_LE(d.listFirst, d.minValue) << name;
        EXPECT_GE(d.listLast, d.maxValue) << name;
        EXPECT_LE(d.defaultLower, d.defaultUpper) << name;
    }
}

TEST(FrontConditions, SsqInstantiationIsTheEngineCalculatorAndTable) {
    ForEachFrontSet<SsqShape>([](const RedCombo& s) {
        static int n = 0;
        // Compares every 97th set, starting with the first, which still gives 11419 sets spread
        // over the whole walk.
        if (n++ % 97 != 0) return;
        // The mask has bits 1, 2, 9, 11, 13 and 15 set, a previous draw of six reds.
        ASSERT_EQ(ComputeFrontConditions<SsqShape>(s, 0b1010'1010'0000'0110),
                  ComputeAllConditions(s, 0b1010'1010'0000'0110));
    });
    const ConditionDomains& domains = FrontConditionDomains<SsqShape>();
    // The documented 双色球 defaults as values: sum 60..160, ZoneRatio over every code.
    EXPECT_EQ(domains[Index(ConditionKind::Sum)].defaultLower, 60);
    EXPECT_EQ(domains[Index(ConditionKind::Sum)].defaultUpper, 160);
    // Code 6 is the split 0, 0, 6 with all reds in the last zone, and 600 is 6, 0, 0; as numbers
    // these are the lowest and highest codes.
    EXPECT_EQ(domains[Index(ConditionKind::ZoneRatio)].defaultLower, 6);
    EXPECT_EQ(domains[Index(ConditionKind::ZoneRatio)].defaultUpper, 600);
}

// 大乐透 worked by hand: the big line at 18 and the zones 1–12, 13–24, 25–35.
TEST(FrontConditions, DltWorkedTable) {
    struct Row {
        FrontNumbers<DltShape> front;
        // Listed in the order of the condition indexes, so a change to that order must be made in
        // each row too. In the second row 12 | 13, 17, 18 | 25 gives the zone code 131, and 18 and
        // 25 give a big count of 2.
        ConditionValues expected;
    };
    const Row rows[] = {
        // 07001: 22 24 29 31 35
        {{22, 24, 29, 31, 35}, {3, 5, 141, 21, 35, 22, 1, 1, 13, 5, 2, 4, 0, 0, 2, 5, 0, 2, 3, 23, 0, 0, 1, 2, 2, 1}},
        // Each zone and big-line boundary: 12 | 13, 17 | 18, 24 | 25.
        {{12, 13, 17, 18, 25}, {3, 2, 85, 25, 25, 12, 0, 0, 13, 7, 1, 4, 2, 2, 2, 5, 1, 3, 1, 131, 0, 0, 2, 2, 1, 5}},
        {{1, 2, 3, 4, 5}, {3, 0, 15, 15, 5, 1, 0, 0, 4, 1, 1, 0, 4, 1, 3, 5, 5, 0, 0, 500, 0, 0, 1, 2, 2, 5}},
    };
    for (const Row& row : rows) EXPECT_EQ(ComputeFrontConditions<DltShape>(row.front), row.expected);
}

// Recomputes each back condition from the pair itself, with 7 as the first big number, then checks
// that the table's ranges are exactly the values reached.
TEST(BackConditions, EveryBackPairTakesExactlyTheDomain) {
    std::array<std::set<int>, kBackConditionCount> seen;
    int pairs = 0;
    for (int a = 1; a <= DltShape::kBackPool; ++a)
        for (int b = a + 1; b <= DltShape::kBackPool; ++b) {
            const BackConditionValues v =
                ComputeBackConditions({static_cast<std::int8_t>(a), static_cast<std::int8_t>(b)});
            // Either order gives the same values.
            EXPECT_EQ(ComputeBackConditions({static_cast<std::int8_t>(b), static_cast<std::int8_t>(a)}), v);
            EXPECT_EQ(v[Index(BackConditionKind::BackSum)], a + b);
            EXPECT_EQ(v[Index(BackConditionKind::BackSpan)], b - a);
            EXPECT_EQ(v[Index(BackConditionKind::BackOddCount)], a % 2 + b % 2);
            EXPECT_EQ(v[Index(BackConditionKind::BackBigCount)], (a >= 7) + (b >= 7));
            for (int k = 0; k < kBackConditionCount; ++k)
                seen[static_cast<size_t>(k)].insert(v[static_cast<size_t>(k)]);
            ++pairs;
        }
    // 12 * 11 / 2 unordered pairs.
    EXPECT_EQ(pairs, 66);
    for (const BackConditionInfo& info : DltBackConditionTable()) {
        // Looked up by kind, so this loop does not depend on the order of the table.
        const auto& values = seen[static_cast<size_t>(Index(info.kind))];
        EXPECT_EQ(*values.begin(), info.domain.minValue) << info.name;
        EXPECT_EQ(*values.rbegin(), info.domain.maxValue) << info.name;
        EXPECT_EQ(static_cast<int>(values.size()), info.domain.maxValue - info.domain.minValue + 1) << info.name;
        EXPECT_LE(info.domain.defaultLower, info.domain.defaultUpper) << info.name;
    }
    // The first entry must be the sum: 1 + 2 = 3 is the lowest and 11 + 12 = 23 the highest.
    EXPECT_EQ(DltBackConditionTable()[0].domain.minValue, 3);
    EXPECT_EQ(DltBackConditionTable()[0].domain.maxValue, 23);
}

}  // namespace
}  // namespace mirelk
