// The removal funnel of a filter run, the backtest through the engine, and the
// texts that show both.

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "engine_helpers.h"
#include "screening/backtest_texts.h"
#include "screening/ticket_filter.h"

namespace mirelk {
namespace {

namespace texts = screening_texts;
using test::SelectBlues;
using test::SelectRedRange;

// The funnel by its definition: one pass per enabled condition in dialog order,
// counting what each pass removes of the tickets still left.
FilterFunnel PlainFunnel(std::vector<Ticket> tickets, const ConditionFilter& filter) {
    FilterFunnel funnel;
    // Taken before any pass, because every pass shrinks the vector. The parameter is a copy, so
    // the caller's list stays whole.
    funnel.sourceCount = static_cast<int>(tickets.size());
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        // The slot of a disabled condition keeps its default count, so the array stays lined up
        // with the condition indices.
        if (!entry.enabled) continue;
        // std::erase_if returns how many tickets it dropped. A ticket that breaks two conditions
        // counts for the earlier one only, since it is gone when the later pass runs; the order of
        // the passes therefore shapes the counts but not the survivors.
        funnel.removed[static_cast<size_t>(k)] = static_cast<int>(std::erase_if(tickets, [&](const Ticket& t) {
            const int value = ComputeCondition(KindAt(k), t.reds);
            // Both bounds are inclusive: with 80..130, the values 80 and 130 stay while 79 and 131
            // go.
            return value < entry.lower || value > entry.upper;
        }));
    }
    funnel.keptCount = static_cast<int>(tickets.size());
    return funnel;
}

void ExpectSameFunnel(const FilterFunnel& got, const FilterFunnel& want) {
    EXPECT_EQ(got.sourceCount, want.sourceCount);
    EXPECT_EQ(got.keptCount, want.keptCount);
    EXPECT_EQ(got.removed, want.removed);
    // Each lost ticket is charged to exactly one condition, so the counts must add up to the loss:
    // 1000 tickets in and 640 kept would need a total of 360.
    EXPECT_EQ(std::accumulate(got.removed.begin(), got.removed.end(), 0), got.sourceCount - got.keptCount);
}

// 12 reds (two bankers) and 3 blues with a water number: every source and every
// expansion mode, with the default bounds and with six conditions of other bounds.
TEST(FilterFunnel, MatchesThePlainPassesForEverySourceAndMode) {
    for (int mode = 0; mode < 3; ++mode) {
        for (int round = 0; round < 2; ++round) {
            // A fresh engine per round keeps lists and the funnel of round 0 from reaching the
            // checks of round 1.
            ScreeningEngine engine(static_cast<std::uint64_t>(mode));
            test::FilterSettings conditions;
            // Has to precede the filter commands: the engine keeps a funnel only while asked to,
            // and the checks below dereference it.
            engine.SetKeepFunnel(true);
            engine.SetExpansionMode(static_cast<ExpansionMode>(mode));
            // The bankers lie outside 10..19, so they join the ten reds selected next instead of
            // overlapping them.
            test::BankReds(engine, {4, 29});
            SelectRedRange(engine, 10, 19);
            SelectBlues(engine, {2, 9, 14});
            engine.WaterChoiceClosed(WaterBox::First, 31);
            if (round == 1) {
                // Six conditions, chosen to leave survivors: sum 60..120, odd
                // 2..4, AC 4..10, span 15..30, consecutive pairs 0..1, zone ratio
                // 123..330; the others off.
                ConditionFlags flags{};
                // The numbers are positions in the bound boxes, not values. Sum starts at 21
                // (1+2+3+4+5+6), so 39 means 60 and 99 means 120; Span starts at 5, so 10 means
                // 15. The zone ratios are listed in rising order: 006 to 060 take positions 0 to
                // 6, then 105, 114 and 123 take 7 to 9, and 330 comes at 21.
                const std::pair<ConditionKind, std::pair<int, int>> bounds[] = {
                    {ConditionKind::Sum, {39, 99}},
                    {ConditionKind::OddCount, {2, 4}},
                    {ConditionKind::AcValue, {4, 10}},
                    {ConditionKind::Span, {10, 25}},
                    {ConditionKind::ConsecutiveCount, {0, 1}},
                    {ConditionKind::ZoneRatio, {9, 21}}};
                for (const auto& [kind, positions] : bounds) {
                    flags[static_cast<size_t>(Index(kind))] = 1;
                    // Each condition owns two neighbouring boxes, the even one for the lower bound
                    // and the odd one for the upper: index 3 would use boxes 6 and 7.
                    conditions.SetBoundPosition(2 * Index(kind), positions.first);
                    conditions.SetBoundPosition(2 * Index(kind) + 1, positions.second);
                }
                // Replaces the default switches as a whole, which is what turns off the conditions
                // that are not in the table.
                conditions.flags = flags;
            }
            const ConditionFilter filter = conditions.Filter();
            for (FilterSource source : {FilterSource::Expansion, FilterSource::Reduction, FilterSource::Water}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " round " << round << " source " << int(source));
                // An empty status means the command was accepted; after a refusal the funnel would
                // be missing or belong to an earlier source.
                ASSERT_FALSE(engine.FilterCommand(source, conditions.Filter()).status);
                // Looked up after the command, because the test itself never presses the buttons
                // that expand or inject water. The reference must name the same list the command
                // filtered, or the two funnels would start from different tickets.
                const TicketStore& from = source == FilterSource::Expansion   ? engine.lists().expansion
                                          : source == FilterSource::Reduction ? engine.lists().reduction
                                                                              : engine.lists().water;
                const FilterFunnel want = PlainFunnel(test::ToVector(from.tickets()), filter);
                ASSERT_TRUE(engine.funnel().has_value());
                ExpectSameFunnel(*engine.funnel(), want);
                EXPECT_EQ(engine.filteredCount(), want.keptCount);
                // Together with the next check this keeps the comparison meaningful: bounds that
                // removed everything or nothing would let many wrong filters agree with the plain
                // passes.
                EXPECT_GT(want.keptCount, 0);
                EXPECT_LT(want.keptCount, want.sourceCount);
            }
        }
    }
}

// The list passes alone, with a period that does not divide the list and with
// reds that are not a red set: the funnel still follows the plain passes and the
// survivors are those of the run without a funnel.
TEST(FilterFunnel, ListPassesWithAndWithoutTheFunnelAgree) {
    // The seed is fixed so that a failure can be repeated. The expected counts are computed from
    // the same tickets, so they do not depend on how the library shuffles.
    std::mt19937 rng(3);
    // 1000 is three full periods of 300 and a tail of 100, so code that assumes whole periods
    // would miscount the tail.
    const int period = 300, n = 1000;
    TicketStore source(n), plain(n), funnelled(n);
    for (int i = 0; i < period; ++i) {
        std::vector<int> reds(33);
        std::iota(reds.begin(), reds.end(), 1);
        std::shuffle(reds.begin(), reds.end(), rng);
        source.data()[i] = test::MakeTicket({reds[0], reds[1], reds[2], reds[3], reds[4], reds[5]}, 1);
    }
    // Has to be set before the copying loop, which carries it on to rows 307, 607 and 907. Its
    // reds add up to 70, under the Sum bound of 80, so it must not survive.
    source.data()[7] = test::MakeTicket({3, 3, 5, 9, 20, 30}, 1);  // a repeated red
    // Row i repeats the reds of row i % period, which the first loop has already filled; only the
    // blue changes, being 2 from row 300, 3 from 600 and 4 from 900. The periodic passes rely on
    // this repetition.
    for (int i = period; i < n; ++i) {
        source.data()[i] = source.data()[i % period];
        source.data()[i].blue = static_cast<std::int8_t>(1 + i / period);
    }
    // The rows were written through data(), so the length has to be set before tickets() is read
    // or the list is filtered.
    source.set_length(n);
    ConditionFilter filter;
    filter[ConditionKind::Sum] = {true, 80, 130};
    filter[ConditionKind::OddCount] = {true, 2, 4};
    filter[ConditionKind::AcValue] = {true, 5, 10};
    const FilterFunnel want = PlainFunnel(test::ToVector(source.tickets()), filter);

    // One filter object serves all three ways and both runs of each, so a run that left state
    // behind would show up in a later one.
    TicketListFilter listFilter(filter);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        // Declared inside the loop so that each way starts from an empty funnel and cannot pass on
        // counts left by the one before.
        FilterFunnel funnel;
        const auto run = [&](TicketStore& out, FilterFunnel* f) {
            if (way == 0) return listFilter.Filter(source, out, f);
            if (way == 1) return listFilter.FilterPeriodic(source, period, out, f);
            return listFilter.FilterProduct(source, period, out, f);
        };
        run(plain, nullptr);
        run(funnelled, &funnel);
        // Compares the order as well as the content, so asking for a funnel may not reorder the
        // survivors.
        EXPECT_EQ(test::ToVector(plain.tickets()), test::ToVector(funnelled.tickets()));
        ExpectSameFunnel(funnel, want);
    }
}

TEST(FilterFunnel, DisabledConditionRemovesNothing) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    engine.SetKeepFunnel(true);
    test::SelectReds(engine, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32});
    SelectBlues(engine, {5});
    ASSERT_FALSE(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).status);
    // Shows that Sum does remove tickets from this selection; without it, the zero expected after
    // switching Sum off would prove little.
    ASSERT_GT(engine.funnel()->Removed(ConditionKind::Sum), 0);

    // Has no initialiser, so fill must run before a single flag is cleared.
    ConditionFlags flags;
    flags.fill(1);
    flags[static_cast<size_t>(Index(ConditionKind::Sum))] = 0;
    conditions.flags = flags;
    ASSERT_FALSE(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).status);
    EXPECT_EQ(engine.funnel()->Removed(ConditionKind::Sum), 0);
    // The other conditions must match the plain passes too: tickets that Sum used to remove now
    // reach them and may raise their counts.
    ExpectSameFunnel(*engine.funnel(),
                     PlainFunnel(test::ToVector(engine.lists().expansion.tickets()), conditions.Filter()));
}

TEST(FilterFunnel, KeptOnlyWhileAskedFor) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    SelectRedRange(engine, 1, 10);
    SelectBlues(engine, {5});
    engine.FilterCommand(FilterSource::Expansion, conditions.Filter());
    // Keeping is off by default, so a run that was accepted still leaves no funnel.
    EXPECT_FALSE(engine.funnel().has_value());

    engine.SetKeepFunnel(true);
    engine.FilterCommand(FilterSource::Expansion, conditions.Filter());
    ASSERT_TRUE(engine.funnel().has_value());
    // Ten reds taken six at a time give 210 tickets, and the single blue does not multiply them.
    EXPECT_EQ(engine.funnel()->sourceCount, 210);
    // A refused command filters nothing and leaves the last run's funnel.
    conditions.SetBoundPosition(1, 0);
    // Puts the lower bound of the first condition above its upper one, at positions 3 and 0; the
    // engine answers such a range with a status instead of filtering.
    conditions.SetBoundPosition(0, 3);
    EXPECT_TRUE(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).status);
    EXPECT_TRUE(engine.funnel().has_value());

    engine.SetKeepFunnel(false);
    // Switching off drops the stored funnel at once, without waiting for the next run.
    EXPECT_FALSE(engine.funnel().has_value());
}

// --- Texts ----------------------------------------------------------------------

DrawHistory SmallHistory() {
    // Odd counts 3, 6, 0, 3; sums 21, 36, 42, 115.
    DrawHistory history;
    history.Append("1", "01 02 03 04 05 06|01");
    history.Append("2", "01 03 05 07 09 11|02");
    history.Append("3", "02 04 06 08 10 12|03");
    history.Append("4", "05 10 15 20 32 33|04");
    return history;
}

TEST(BacktestTexts, ConditionAndFilterTips) {
    ConditionFilter filter;
    // Exactly three odd reds pass draws 1 and 4, while Sum 30..150 passes draws 2, 3 and 4, so
    // only draw 4 passes both. Of the draws Sum accepts, the odd count alone rejects 2 and 3; of
    // those the odd count accepts, Sum alone rejects draw 1.
    filter[ConditionKind::OddCount] = {true, 3, 3};
    filter[ConditionKind::Sum] = {true, 30, 150};
    // Asks for more draws than the history holds; the backtest uses the four there are, and the
    // tips name that number.
    const auto backtest = RunConditionBacktest(filter, SmallHistory(), 100);
    EXPECT_EQ(texts::BacktestConditionTip(backtest, ConditionKind::OddCount),
              "近4期: 单独通过 2 期 (50.0%)；其余条件都通过时被它排除 2 期");
    EXPECT_EQ(texts::BacktestConditionTip(backtest, ConditionKind::Sum),
              "近4期: 单独通过 3 期 (75.0%)；其余条件都通过时被它排除 1 期");
    EXPECT_EQ(texts::BacktestFilterTip(backtest), "近4期开奖号码中有 1 期 (25.0%) 能通过当前全部条件");
    // With no draws the share must read 0.0% and not come from a division by zero.
    const auto none = RunConditionBacktest(filter, SmallHistory(), 0);
    EXPECT_EQ(texts::BacktestFilterTip(none), "近0期开奖号码中有 0 期 (0.0%) 能通过当前全部条件");
}

TEST(BacktestTexts, FunnelLinesLargestFirstWithGroupedCounts) {
    FilterFunnel funnel;
    funnel.removed[static_cast<size_t>(Index(ConditionKind::Sum))] = 412'300;
    funnel.removed[static_cast<size_t>(Index(ConditionKind::AcValue))] = 1'234'567;
    // This count and the next are equal on purpose, to pin the order of a tie: the odd count line
    // comes before the zone ratio line.
    funnel.removed[static_cast<size_t>(Index(ConditionKind::OddCount))] = 999;
    funnel.removed[static_cast<size_t>(Index(ConditionKind::ZoneRatio))] = 999;
    const std::vector<std::string> want = {"AC值: 剔除 1,234,567 注", "号码和值: 剔除 412,300 注",
                                           "奇数个数: 剔除 999 注", "三区比值: 剔除 999 注"};
    EXPECT_EQ(texts::FunnelLines(funnel), want);
    // Conditions that removed nothing get no line, so an empty funnel yields an empty list.
    EXPECT_TRUE(texts::FunnelLines(FilterFunnel{}).empty());

    ConditionFilter filter;
    const auto backtest = RunConditionBacktest(filter, SmallHistory(), 2);
    // Without a funnel the label shows the backtest sentence alone, with no heading for an absent
    // list.
    EXPECT_EQ(texts::FilterLabelTip(backtest, nullptr), "近2期开奖号码中有 2 期 (100.0%) 能通过当前全部条件");
    EXPECT_EQ(texts::FilterLabelTip(backtest, &funnel),
              "近2期开奖号码中有 2 期 (100.0%) 能通过当前全部条件\n上次过滤（容错 0）剔除：\nAC值: 剔除 1,234,567 注\n"
              "号码和值: 剔除 412,300 注\n奇数个数: 剔除 999 注\n三区比值: 剔除 999 注");
}

TEST(BacktestTexts, GroupedNumber) {
    // Covers the edges of grouping: three digits take no comma, six digits get no leading one, and
    // a minus sign does not count as a digit.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {412300, "412,300"}, {2833600, "2,833,600"}, {-1234, "-1,234"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(texts::GroupedNumber(value), text);
}

// The tips follow the page's bounds: moving the upper Sum bound changes the
// Sum row's figures and the whole filter's.
TEST(BacktestTexts, TipsFollowTheEnginesBounds) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    const DrawHistory history = SmallHistory();
    ConditionFlags flags{};
    flags[static_cast<size_t>(Index(ConditionKind::Sum))] = 1;
    conditions.flags = flags;
    // The upper box follows the lower one, so sumUpper - 1 below is the lower Sum box.
    const int sumUpper = 2 * Index(ConditionKind::Sum) + 1;
    conditions.SetBoundPosition(sumUpper - 1, 0);     // from 21
    conditions.SetBoundPosition(sumUpper, 120 - 21);  // up to 120: all four pass
    const auto wide = ScreeningEngine::Backtest(history, 100, conditions.Filter());
    conditions.SetBoundPosition(sumUpper, 40 - 21);  // up to 40: 21 and 36
    const auto narrow = ScreeningEngine::Backtest(history, 100, conditions.Filter());
    EXPECT_EQ(wide[ConditionKind::Sum].passedAlone, 4);
    // Of the sums 21, 36, 42 and 115, only the first two are at most 40.
    EXPECT_EQ(narrow[ConditionKind::Sum].passedAlone, 2);
    EXPECT_NE(texts::BacktestConditionTip(wide, ConditionKind::Sum),
              texts::BacktestConditionTip(narrow, ConditionKind::Sum));
    EXPECT_NE(texts::BacktestFilterTip(wide), texts::BacktestFilterTip(narrow));
    // "filterLabel"'s tip: the funnel lines follow once a run has kept its funnel.
    SelectRedRange(engine, 1, 12);
    SelectBlues(engine, {3});
    engine.SetKeepFunnel(true);
    // Keeping is switched on but nothing has been filtered yet, so the tip must not have the
    // funnel heading.
    EXPECT_EQ(texts::FilterLabelTip(narrow, engine.funnel()), texts::BacktestFilterTip(narrow));
    ASSERT_FALSE(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).status);
    std::string withFunnel = texts::BacktestFilterTip(narrow) + "\n上次过滤（容错 0）剔除：";
    for (const auto& line : texts::FunnelLines(*engine.funnel())) withFunnel += "\n" + line;
    EXPECT_EQ(texts::FilterLabelTip(narrow, engine.funnel()), withFunnel);
    EXPECT_NE(withFunnel, texts::BacktestFilterTip(narrow));
    // Switching the condition off lets every draw through again.
    conditions.flags = ConditionFlags{};
    EXPECT_EQ(ScreeningEngine::Backtest(history, 100, conditions.Filter()).passedAll, 4);
}

}  // namespace
}  // namespace mirelk
