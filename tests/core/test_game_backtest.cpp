// The condition backtest of either game against a plain reading of the
// conditions over the bundled history: random filters with bounds, sets,
// number groups and tolerances, each previous-draw condition against the draw
// before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "core/condition_backtest.h"
#include "core/game_ticket.h"
#include "tests/support/random_game_filter.h"

namespace mirelk {
namespace {

template <class Shape>
class GameBacktest : public ::testing::Test {};
using Shapes = ::testing::Types<SsqShape, DltShape>;
TYPED_TEST_SUITE(GameBacktest, Shapes);

template <class Shape>
DrawHistory BundledHistory() {
    DrawHistory history(GameOfShape<Shape>());
    const auto file = std::filesystem::path(MIRELK_RES_DIR) / GameOfShape<Shape>().historyFileName;
    EXPECT_TRUE(history.LoadFile(file).ok) << file;
    return history;
}

// Bounds or a set over most of the domain (now and then crossed, now and then
// off), so that some draws pass the whole filter and some fail it.
constexpr testing::RandomEntryOdds kEntryOdds{5, 5, 4, 12};

// Per item: whether the draw lies outside it (enabled or not).
template <class Shape>
std::vector<bool> PlainOutside(const GameFilter<Shape>& filter, const Ticket& draw, PreviousReds previous) {
    FrontNumbers<Shape> front = FrontOf<Shape>(draw);
    std::sort(front.begin(), front.end());
    const ConditionValues values = ComputeFrontConditions<Shape>(front, previous);
    std::vector<bool> outside(static_cast<size_t>(kConditionItemsOf<Shape> + filter.groups.size()));
    for (int k = 0; k < kConditionCount; ++k) {
        const bool free = Info(KindAt(k)).needsPrevious && previous == kNoPreviousDraw;
        outside[static_cast<size_t>(k)] =
            !free && !filter.entries[static_cast<size_t>(k)].Admits(values[static_cast<size_t>(k)]);
    }
    if constexpr (kBackConditionsOf<Shape> != 0) {
        const BackConditionValues back = ComputeBackConditions(BackOf<Shape>(draw));
        for (int b = 0; b < kBackConditionsOf<Shape>; ++b)
            outside[static_cast<size_t>(kConditionCount + b)] =
                !filter.entries[static_cast<size_t>(kConditionCount + b)].Admits(back[static_cast<size_t>(b)]);
    }
    for (size_t g = 0; g < filter.groups.size(); ++g) {
        const NumberGroup& group = filter.groups[g];
        outside[static_cast<size_t>(kConditionItemsOf<Shape>) + g] = !group.Admits(testing::HeldOfGroup(group, front));
    }
    return outside;
}

TYPED_TEST(GameBacktest, FiguresMatchAPlainReadingOfTheConditions) {
    using Shape = TypeParam;
    DrawHistory history = BundledHistory<Shape>();
    ASSERT_GT(history.Count(), 2000);
    std::mt19937 random(Shape::kFrontPool * 100 + Shape::kBackPool);
    int someButNotAll = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        GameFilter<Shape> filter;
        for (int k = 0; k < kConditionItemsOf<Shape>; ++k)
            if (random() % 3 != 0)
                filter.entries[static_cast<size_t>(k)] = testing::RandomEntry<Shape>(random, k, kEntryOdds);
        for (int g = 0, groups = static_cast<int>(random() % 4); g < groups; ++g) {
            filter.groups.push_back(testing::RandomGroup<Shape>(random, 3, 3));
        }
        filter.tolerance = round % 4;
        filter.previous = kNoPreviousDraw;  // the backtest takes each draw's own previous draw
        const int window = round == 0 ? history.Count() : round == 1 ? 0 : 1 + static_cast<int>(random() % 400);

        const auto got = RunConditionBacktest(filter, history, window);
        const int first = history.Count() - std::min(window, history.Count());
        int judged = 0, passedAll = 0;
        std::vector<int> passedAlone(static_cast<size_t>(kFilterItemsOf<Shape>)),
            marginal(static_cast<size_t>(kFilterItemsOf<Shape>));
        for (int d = first; d < history.Count(); ++d) {
            const auto draw = history.DrawAt(d);
            ASSERT_TRUE(draw);
            PreviousReds previous = kNoPreviousDraw;
            if (d > 0)
                for (int n : FrontOf<Shape>(*history.DrawAt(d - 1))) previous |= PreviousReds{1} << n;
            const std::vector<bool> outside = PlainOutside<Shape>(filter, *draw, previous);
            const auto isOn = [&](size_t k) {
                return k >= static_cast<size_t>(kConditionItemsOf<Shape>) || filter.entries[k].enabled;
            };
            int failed = 0;
            for (size_t k = 0; k < outside.size(); ++k) failed += outside[k] && isOn(k);
            ++judged;
            passedAll += failed <= filter.tolerance;
            for (size_t k = 0; k < static_cast<size_t>(kFilterItemsOf<Shape>); ++k) {
                const bool out = k < outside.size() && outside[k];
                passedAlone[k] += !out;
                // This item out, and exactly `tolerance` of the other enabled ones.
                marginal[k] += out && failed - (isOn(k) ? 1 : 0) == filter.tolerance;
            }
        }
        EXPECT_EQ(got.window, std::min(window, history.Count()));
        EXPECT_EQ(got.judged, judged);
        EXPECT_EQ(got.skipped, 0);
        EXPECT_EQ(got.passedAll, passedAll);
        for (size_t k = 0; k < static_cast<size_t>(kFilterItemsOf<Shape>); ++k) {
            EXPECT_EQ(got.conditions[k].passedAlone, passedAlone[k]) << "item " << k;
            EXPECT_EQ(got.conditions[k].marginalRejects, marginal[k]) << "item " << k;
        }
        someButNotAll += passedAll > 0 && passedAll < judged;
    }
    EXPECT_GE(someButNotAll, 4);  // the filters are neither all open nor all shut
}

// A draw that breaks the line rule is left out, and the draw after it has no
// previous draw: its previous-draw conditions cannot fail.
TYPED_TEST(GameBacktest, ABrokenDrawIsSkippedAndLeavesTheNextWithoutAPreviousDraw) {
    using Shape = TypeParam;
    const GameDescription& game = GameOfShape<Shape>();
    DrawHistory history(game);
    const bool ssq = game.id == GameId::Ssq;
    history.Append(ssq ? "2024001" : "24001", ssq ? "01 02 03 04 05 06|01" : "01 02 03 04 05|01 02");
    history.Append(ssq ? "2024002" : "24002", ssq ? "01 02 03 04 05 40|01" : "01 02 03 04 40|01 02");
    history.Append(ssq ? "2024003" : "24003", ssq ? "01 02 03 04 05 06|01" : "01 02 03 04 05|01 02");
    GameFilter<Shape> filter;
    filter.entries[static_cast<size_t>(Index(ConditionKind::RepeatCount))] = {true, 0, 0};
    const auto got = RunConditionBacktest(filter, history, 3);
    EXPECT_EQ(got.judged, 2);
    EXPECT_EQ(got.skipped, 1);
    // The first has no draw before; the third follows the broken one.
    EXPECT_EQ(got.passedAll, 2);
    EXPECT_EQ(RunConditionBacktest(filter, history, 1).passedAll, 1);
}

}  // namespace
}  // namespace mirelk
