// The backtest of a condition filter over the newest draws of a history.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/condition_backtest.h"
#include "core/text.h"
#include "history_test_util.h"

namespace mirelk {
namespace {

// Draws whose values are known by hand (odd count, big count, sum):
//   A 1 2 3 4 5 6        3 0  21
//   B 1 3 5 7 9 11       6 0  36
//   C 2 4 6 8 10 12      0 0  42
//   D 3 5 6 7 20 33      4 2  74
//   X a 40 among the reds: breaks the line rule
//   E 5 10 15 20 32 33   3 3 115
//   F 28 29 30 31 32 33  3 6 183
DrawHistory Fixture() {
    DrawHistory history;
    history.Append("2024001", "01 02 03 04 05 06|01");
    history.Append("2024002", "01 03 05 07 09 11|02");
    history.Append("2024003", "02 04 06 08 10 12|03");
    history.Append("2024004", "03 05 06 07 20 33|04");
    history.Append("2024005", "01 02 03 04 05 40|05");
    history.Append("2024006", "05 10 15 20 32 33|06");
    history.Append("2024007", "28 29 30 31 32 33|07");
    return history;
}

// OddCount exactly 3 and Sum 30..150 switched on; BigCount 0..2 off.
ConditionFilter FixtureFilter() {
    ConditionFilter filter;
    filter[ConditionKind::OddCount] = {true, 3, 3};
    filter[ConditionKind::Sum] = {true, 30, 150};
    filter[ConditionKind::BigCount] = {false, 0, 2};
    return filter;
}

TEST(ConditionBacktest, CountsByHandOverTheWholeFixture) {
    const auto result = RunConditionBacktest(FixtureFilter(), Fixture(), 100);
    EXPECT_EQ(result.window, 7);
    EXPECT_EQ(result.judged, 6);
    EXPECT_EQ(result.skipped, 1);
    EXPECT_EQ(result.passedAll, 1);                                 // E
    EXPECT_EQ(result[ConditionKind::OddCount].passedAlone, 3);      // A E F
    EXPECT_EQ(result[ConditionKind::OddCount].marginalRejects, 3);  // B C D pass the sum only
    EXPECT_EQ(result[ConditionKind::Sum].passedAlone, 4);           // B C D E
    EXPECT_EQ(result[ConditionKind::Sum].marginalRejects, 2);       // A F pass the odd count only
    // Off, so it changes nothing together; switched on it would remove E.
    EXPECT_EQ(result[ConditionKind::BigCount].passedAlone, 4);
    EXPECT_EQ(result[ConditionKind::BigCount].marginalRejects, 1);
    // Bounds 0..0 for the span: no draw lies within them.
    EXPECT_EQ(result[ConditionKind::Span].passedAlone, 0);
}

TEST(ConditionBacktest, WindowTakesTheNewestDraws) {
    struct Case {
        int window, looked, judged, skipped, passedAll, oddAlone, oddMarginal, sumMarginal;
    };
    const Case cases[] = {
        {3, 3, 2, 1, 1, 2, 0, 1},  // X E F
        {2, 2, 2, 0, 1, 2, 0, 1},  // E F
        {1, 1, 1, 0, 0, 1, 0, 1},  // F
        {0, 0, 0, 0, 0, 0, 0, 0}, {-5, 0, 0, 0, 0, 0, 0, 0},
    };
    const DrawHistory history = Fixture();
    for (const Case& c : cases) {
        const auto r = RunConditionBacktest(FixtureFilter(), history, c.window);
        SCOPED_TRACE(c.window);
        EXPECT_EQ(r.window, c.looked);
        EXPECT_EQ(r.judged, c.judged);
        EXPECT_EQ(r.skipped, c.skipped);
        EXPECT_EQ(r.passedAll, c.passedAll);
        EXPECT_EQ(r[ConditionKind::OddCount].passedAlone, c.oddAlone);
        EXPECT_EQ(r[ConditionKind::OddCount].marginalRejects, c.oddMarginal);
        EXPECT_EQ(r[ConditionKind::Sum].marginalRejects, c.sumMarginal);
    }
}

// On the real history with the default bounds, every figure equals a plain count
// with PassesFilter.
TEST(ConditionBacktest, RealHistoryAgreesWithPassesFilter) {
    DrawHistory history;
    ASSERT_EQ(history.LoadText(testing::RealHistoryText()).malformedLine, 0);
    std::array<int, kConditionCount> flags;
    flags.fill(1);
    std::array<int, 2 * kConditionCount> positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        positions[static_cast<size_t>(2 * k)] = Info(KindAt(k)).defaultLowerPos;
        positions[static_cast<size_t>(2 * k + 1)] = Info(KindAt(k)).defaultUpperPos;
    }
    const ConditionFilter filter = MakeConditionFilter(flags, positions);
    const int window = 1000;
    const auto result = RunConditionBacktest(filter, history, window);
    ASSERT_EQ(result.window, std::min(window, history.Count()));

    int all = 0;
    std::array<int, kConditionCount> alone{}, marginal{};
    for (int d = history.Count() - result.window; d < history.Count(); ++d) {
        const RedCombo reds = ParseTicketLine(history.NumbersText(d))->reds;
        all += PassesFilter(filter, reds);
        for (int k = 0; k < kConditionCount; ++k) {
            ConditionFilter only;
            only.entries[static_cast<size_t>(k)] = filter.entries[static_cast<size_t>(k)];
            ConditionFilter others = filter;
            others.entries[static_cast<size_t>(k)].enabled = false;
            const bool passesItself = PassesFilter(only, reds);
            alone[static_cast<size_t>(k)] += passesItself;
            marginal[static_cast<size_t>(k)] += !passesItself && PassesFilter(others, reds);
        }
    }
    EXPECT_EQ(result.passedAll, all);
    EXPECT_GT(all, 0);
    for (int k = 0; k < kConditionCount; ++k) {
        EXPECT_EQ(result.conditions[static_cast<size_t>(k)].passedAlone, alone[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(result.conditions[static_cast<size_t>(k)].marginalRejects, marginal[static_cast<size_t>(k)]) << k;
    }
}

TEST(ConditionBacktest, SharePercent) {
    EXPECT_DOUBLE_EQ(SharePercent(92, 100), 92.0);
    EXPECT_DOUBLE_EQ(SharePercent(1, 3), 100.0 / 3);
    EXPECT_DOUBLE_EQ(SharePercent(0, 0), 0.0);
}

}  // namespace
}  // namespace mirelk
