// The bit-sliced count of both games: the word logic sorts every hit pair into
// its group, and every prize version of each game pays whole groups, so no
// draw of the bundled rules falls back to the slow count.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "prize/dlt_prize_table.h"
#include "prize/prize_rules.h"
#include "prize/ssq_prize_table.h"
#include "replay/sliced_count.h"

namespace mirelk {
namespace {

template <class Shape>
class SlicedCount : public ::testing::Test {};
using Shapes = ::testing::Types<SsqShape, DltShape>;
TYPED_TEST_SUITE(SlicedCount, Shapes);

// Two words of tickets, ticket t (0..127) holding the draw's i-th number of the
// zones where bit i of t is set: every way of holding them, every hit pair.
TYPED_TEST(SlicedCount, EveryHitPairLandsInItsGroupOnly) {
    using Shape = TypeParam;
    constexpr int F = Shape::kFrontPicks, B = Shape::kBackPicks;
    static_assert(F + B == 7);
    std::array<std::array<std::uint64_t, 2>, F> frontWords{};
    std::array<std::array<std::uint64_t, 2>, B> backWords{};
    for (unsigned t = 0; t < 128; ++t)
        for (int i = 0; i < F + B; ++i)
            if (t >> i & 1u) {
                auto& word =
                    i < F ? frontWords[static_cast<std::size_t>(i)] : backWords[static_cast<std::size_t>(i - F)];
                word[t / 64] |= std::uint64_t{1} << (t % 64);
            }
    std::array<const std::uint64_t*, F> front;
    for (std::size_t i = 0; i < front.size(); ++i) front[i] = frontWords[i].data();
    std::array<const std::uint64_t*, B> back;
    for (std::size_t i = 0; i < back.size(); ++i) back[i] = backWords[i].data();

    std::array<std::array<int, B + 1>, F + 1> pairsMet{};
    for (unsigned t = 0; t < 128; ++t) {
        const int hitsFront = std::popcount(t & ((1u << F) - 1));
        const int hitsBack = std::popcount(t >> F);
        ++pairsMet[static_cast<std::size_t>(hitsFront)][static_cast<std::size_t>(hitsBack)];
        const auto masks = HitGroups<Shape>::Masks(front, back, static_cast<int>(t / 64));
        const int group =
            HitGroups<Shape>::kGroupOf[static_cast<std::size_t>(hitsFront)][static_cast<std::size_t>(hitsBack)];
        for (int g = 1; g <= HitGroups<Shape>::kCount; ++g)
            EXPECT_EQ(masks[static_cast<std::size_t>(g - 1)] >> (t % 64) & 1u, g == group ? 1u : 0u)
                << "ticket " << t << ": " << hitsFront << "+" << hitsBack << ", group " << g;
    }
    for (int f = 0; f <= F; ++f)
        for (int b = 0; b <= B; ++b) EXPECT_GT(pairsMet[static_cast<std::size_t>(f)][static_cast<std::size_t>(b)], 0);
}

// The level each hit pair wins under one version, as the game's prize table has it.
template <class Shape>
auto LevelsOfVersion(const PrizeRuleVersion& version, const std::string& issue) {
    if constexpr (Shape::kId == GameId::Ssq) {
        const SsqPrizeTable table = BuildSsqPrizeTable(version, issue);
        return GroupLevelsOf<Shape>([&](int front, int back) { return table.LevelOf(front, back != 0); });
    } else {
        const DltPrizeTable table = BuildDltPrizeTable(version, true, issue);
        return GroupLevelsOf<Shape>([&](int front, int back) { return table.LevelOf(front, back); });
    }
}

TYPED_TEST(SlicedCount, EveryVersionPaysWholeGroups) {
    using Shape = TypeParam;
    for (const PrizeRuleVersion& version : PrizeRulesOf(Shape::kId).versions) {
        // At its first issue, and at every issue it lists for a level or a scale.
        std::vector<std::string> issues{std::string(version.firstIssue)};
        for (const std::string_view issue : version.highScaleIssues) issues.emplace_back(issue);
        for (const PrizeLevelRule& level : version.levels)
            for (const std::string_view issue : level.issues) issues.emplace_back(issue);
        for (const std::string& issue : issues) {
            const auto levels = LevelsOfVersion<Shape>(version, issue);
            ASSERT_TRUE(levels.has_value()) << version.label << " at " << issue;
            // Each group is paid: the groups hold only pairs some level pays.
            for (int g = 1; g <= HitGroups<Shape>::kCount; ++g)
                EXPECT_GT((*levels)[static_cast<std::size_t>(g)], 0) << version.label << " group " << g;
        }
    }
}

// A split group is refused: a version paying 2+1 apart from 1+1 (双色球) or
// 0+2 apart from 1+2 (大乐透) cannot be counted by group.
TYPED_TEST(SlicedCount, ASplitGroupIsRefused) {
    using Shape = TypeParam;
    const auto levels = GroupLevelsOf<Shape>([](int front, int back) {
        const int group = HitGroups<Shape>::kGroupOf[static_cast<std::size_t>(front)][static_cast<std::size_t>(back)];
        return group == HitGroups<Shape>::kCount && front == 0 ? group + 1 : group;
    });
    EXPECT_FALSE(levels.has_value());
    const auto paysOutside = GroupLevelsOf<Shape>([](int front, int back) { return front == 0 && back == 0 ? 1 : 0; });
    EXPECT_FALSE(paysOutside.has_value());
    const auto whole = GroupLevelsOf<Shape>([](int front, int back) {
        return HitGroups<Shape>::kGroupOf[static_cast<std::size_t>(front)][static_cast<std::size_t>(back)];
    });
    ASSERT_TRUE(whole.has_value());
    for (int g = 1; g <= HitGroups<Shape>::kCount; ++g) EXPECT_EQ((*whole)[static_cast<std::size_t>(g)], g);
}

}  // namespace
}  // namespace mirelk
