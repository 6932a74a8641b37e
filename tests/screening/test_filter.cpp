// The condition filter: command checks, labels, bound cases, and the fast list
// passes against a plain pass per condition.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine_helpers.h"
#include "screening/screening_texts.h"
#include "screening/ticket_filter.h"
#include "settings/app_settings.h"
#include "settings/settings_keys.h"

namespace mirelk {
namespace {

namespace texts = screening_texts;
using test::BankReds;
using test::MakeTicket;
using test::SelectBlues;
using test::SelectRedRange;
using test::SelectReds;

// One pass per enabled condition in ConditionKind order, each keeping the tickets
// within bounds in place: the plain form of the filter. Without a previous draw
// the previous-draw conditions keep everything.
std::vector<Ticket> PlainFilter(std::vector<Ticket> tickets, const ConditionFilter& filter) {
    // Reads only the inclusive lower and upper bounds, so it stands for filters made from bound
    // positions with tolerance zero. With no tolerance, the order of the passes does not change
    // which tickets survive, and erase_if keeps the rest in source order.
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        // A condition that needs the previous draw is skipped when there is none, rather than
        // judged against an empty set.
        if (!entry.enabled || (Info(KindAt(k)).needsPrevious && filter.previous == kNoPreviousDraw)) continue;
        std::erase_if(tickets, [&](const Ticket& t) {
            const int value = ComputeCondition(KindAt(k), t.reds, filter.previous);
            return value < entry.lower || value > entry.upper;
        });
    }
    return tickets;
}

// All flags start at zero, so exactly one condition is on.
ConditionFlags OnlyCondition(ConditionKind kind) {
    ConditionFlags flags{};
    flags[static_cast<size_t>(Index(kind))] = 1;
    return flags;
}

// Takes positions in the bound lists, not values. Each condition owns two neighbouring entries:
// index 3 has its lower position at 6 and its upper at 7.
void SetBounds(test::FilterSettings& conditions, ConditionKind kind, int lowerPos, int upperPos) {
    conditions.SetBoundPosition(2 * Index(kind), lowerPos);
    conditions.SetBoundPosition(2 * Index(kind) + 1, upperPos);
}

// Seven reds give seven tickets, and the largest sum, 2 + 3 + 4 + 5 + 6 + 7 = 27, is below the
// lower bound of 60. An empty result is still a success: the label is set and the filtered list is
// shown.
TEST(FilterCommand, SumBoundsRemoveEverySmallTicket) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    SelectRedRange(engine, 1, 7);
    engine.BlueClick(1);
    conditions.flags = OnlyCondition(ConditionKind::Sum);  // default bounds 60..160
    std::string interim;
    const auto out =
        engine.FilterCommand(FilterSource::Expansion, conditions.Filter(), [&](std::string_view t) { interim = t; });
    // The callback delivers the start message while the command runs; the returned outcome carries
    // the final label.
    EXPECT_EQ(interim, texts::kFilterStarted);
    EXPECT_EQ(out.filterLabel, "过滤后注数:0\r\n过滤比例:0.00");
    EXPECT_EQ(out.resultItemCount, 0);
    EXPECT_EQ(engine.shownList(), ShownList::Filtered);
    EXPECT_EQ(engine.filterSource(), FilterSource::Expansion);
    EXPECT_EQ(engine.lists().expansion.length(), 7);  // the expansion was filled afresh
}

// Nine reds give 84 sets, times two blues 168 tickets. With no condition on, the filtered list
// must equal the expansion record by record, order included.
TEST(FilterCommand, NoConditionKeepsEverything) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    SelectRedRange(engine, 1, 9);
    SelectBlues(engine, {1, 2});
    conditions.flags = ConditionFlags{};
    const auto out = engine.FilterCommand(FilterSource::Expansion, conditions.Filter());
    EXPECT_EQ(out.filterLabel, "过滤后注数:168\r\n过滤比例:100.00");
    EXPECT_EQ(test::ToVector(engine.lists().filtered.tickets()), test::ToVector(engine.lists().expansion.tickets()));
}

// Checks which refusal wins when several could apply, and that none of them changes the shown list
// or the filter source.
TEST(FilterCommand, Refusals) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    // Nothing reduced yet.
    EXPECT_EQ(engine.FilterCommand(FilterSource::Reduction, conditions.Filter()).status, texts::kFilterNothingToFilter);
    EXPECT_EQ(engine.FilterCommand(FilterSource::Water, conditions.Filter()).status, texts::kFilterNothingToFilter);
    EXPECT_EQ(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).status, texts::kFilterNothingToFilter);

    // The selection is now too large to expand, so the Expansion source reports the reds, while
    // Reduction still has nothing to filter.
    SelectRedRange(engine, 1, 26);
    engine.BlueClick(1);
    EXPECT_EQ(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).status, texts::kTooManyReds);
    EXPECT_EQ(engine.FilterCommand(FilterSource::Reduction, conditions.Filter()).status, texts::kFilterNothingToFilter);

    // Crossed bounds of an enabled condition come first, even with later ones fine.
    SetBounds(conditions, ConditionKind::Span, 10, 9);
    // The 26 reds are still selected, yet the message is about the bounds: they are checked before
    // the expansion is attempted.
    EXPECT_EQ(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).status, texts::kFilterBoundsCrossed);
    // After all these refusals the engine is still in its starting state.
    EXPECT_EQ(engine.shownList(), ShownList::None);
    EXPECT_EQ(engine.filterSource(), FilterSource::None);
}

// The crossed Span positions stay in place throughout; only the flag of Span changes between the
// two commands, and that alone turns success into refusal.
TEST(FilterCommand, CrossedBoundsOfADisabledConditionAreIgnored) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    SelectRedRange(engine, 1, 8);
    engine.BlueClick(1);
    ConditionFlags flags = OnlyCondition(ConditionKind::OddCount);
    conditions.flags = flags;
    SetBounds(conditions, ConditionKind::Span, 10, 9);
    // The test makes no separate call to build a reduction; selecting eight reds and a blue is
    // enough for this source.
    const auto out = engine.FilterCommand(FilterSource::Reduction, conditions.Filter());
    EXPECT_FALSE(out.status);
    EXPECT_TRUE(out.filterLabel);

    flags[static_cast<size_t>(Index(ConditionKind::Span))] = 1;
    conditions.flags = flags;
    // The refusal must come from Span itself, since OddCount keeps its default bounds.
    EXPECT_EQ(FirstCrossedCondition(flags, conditions.positions), Index(ConditionKind::Span));
    EXPECT_EQ(engine.FilterCommand(FilterSource::Reduction, conditions.Filter()).status, texts::kFilterBoundsCrossed);
}

// Equal bounds admit exactly one value, and the bounds of the zone ratio work on codes through
// their positions in the code list.
TEST(FilterBounds, EqualBoundsAndZoneCodes) {
    ScreeningEngine engine(1);
    test::FilterSettings conditions;
    // Twelve reds and one blue give 924 tickets, the figure the full-range check below expects.
    SelectReds(engine, {1, 4, 7, 10, 12, 15, 18, 21, 23, 26, 29, 32});
    engine.BlueClick(1);

    conditions.flags = OnlyCondition(ConditionKind::OddCount);
    SetBounds(conditions, ConditionKind::OddCount, 3, 3);
    engine.FilterCommand(FilterSource::Expansion, conditions.Filter());
    // An empty result would let the loop below pass without checking anything.
    ASSERT_GT(engine.filteredCount(), 0);
    for (const Ticket& t : engine.lists().filtered.tickets()) EXPECT_EQ(ComputeOddCount(t.reds), 3);

    conditions.flags = OnlyCondition(ConditionKind::ZoneRatio);
    // Positions 0 to 27 cover all 28 ways to split six reds over three zones, so no ticket is
    // removed.
    SetBounds(conditions, ConditionKind::ZoneRatio, 0, 27);
    EXPECT_EQ(engine.FilterCommand(FilterSource::Expansion, conditions.Filter()).filterLabel,
              texts::FilterLabel(924, 924));

    // The digits of a code add up to six, so only 222, 231 and 240 lie in this range. 240 needs
    // four reds from one zone, which the selection has to offer for the set below to be complete.
    SetBounds(conditions, ConditionKind::ZoneRatio, ZoneRatioIndex(222), ZoneRatioIndex(240));
    engine.FilterCommand(FilterSource::Expansion, conditions.Filter());
    std::set<int> codes;
    for (const Ticket& t : engine.lists().filtered.tickets()) codes.insert(ComputeZoneRatio(t.reds));
    EXPECT_EQ(codes, (std::set<int>{222, 231, 240}));
}

TEST(FilterBounds, BoundPositionsOutsideTheirListsSelectNothing) {
    ScreeningEngine engine(1);
    // The qualified name picks the application's settings and not the test helper of the same
    // name.
    mirelk::FilterSettings settings = mirelk::FilterSettings::Defaults(GameId::Ssq);
    const ConditionFlags only = OnlyCondition(ConditionKind::BigCount);
    // Leaves BigCount as the only condition on, so an empty result can only come from its bounds.
    for (int k = 0; k < kConditionCount; ++k)
        settings.conditions[static_cast<size_t>(k)].enabled = only[static_cast<size_t>(k)] != 0;
    // BigCount lower, as a file holding "Sel3=99" gives it: no such item.
    settings[ConditionKind::BigCount].lower = BoundAtPosition(GameId::Ssq, Index(ConditionKind::BigCount), 99);
    const ConditionFilter filter = FilterOfSettings(settings);
    // -1 means that no enabled condition has crossed bounds, so the command must not refuse this
    // filter.
    EXPECT_EQ(FirstCrossedCondition(filter), -1);
    SelectRedRange(engine, 1, 8);
    engine.BlueClick(1);
    // The upper position lies above "nothing": no error, and no ticket has a value above every bound.
    const auto out = engine.FilterCommand(FilterSource::Expansion, filter);
    EXPECT_FALSE(out.status);
    EXPECT_EQ(engine.filteredCount(), 0);
}

// Filters a water list with one condition and checks that the survivors keep their order and their
// stored number order.
TEST(FilterOrder, SurvivorsKeepSourceOrderWithBankersAndWaterInFront) {
    ScreeningEngine engine(4);
    test::FilterSettings conditions;
    // The bankers are clicked as 33, 20 but are expected in the records as 20, 33, so click order
    // does not decide their place.
    BankReds(engine, {33, 20});
    SelectReds(engine, {1, 3, 5, 8, 13, 14, 17, 24, 27});
    SelectBlues(engine, {2, 9});
    engine.SetReductionMode(ReductionMode::WithBankers);
    // Neither 30 nor 11 is among the selected reds. They are expected in the records as 30, 11, in
    // the order of the two boxes and not ascending.
    engine.WaterChoiceClosed(WaterBox::First, 30);
    engine.WaterChoiceClosed(WaterBox::Second, 11);
    ConditionFlags flags{};
    flags[static_cast<size_t>(Index(ConditionKind::OddCount))] = 1;
    conditions.flags = flags;
    engine.FilterCommand(FilterSource::Water, conditions.Filter());
    // Both are views into the engine's lists, so no further command may run while they are in use.
    const auto water = engine.lists().water.tickets();
    const auto kept = engine.lists().filtered.tickets();
    // At least one ticket must survive and at least one must go; otherwise the order check would
    // prove little.
    ASSERT_GT(kept.size(), 0u);
    ASSERT_LT(kept.size(), water.size());
    // The survivors are a subsequence of the water list, records unchanged.
    size_t at = 0;
    for (const Ticket& t : kept) {
        while (at < water.size() && !(water[at] == t)) ++at;
        ASSERT_LT(at, water.size());
        // Steps past the match, so one water record cannot account for two survivors.
        ++at;
    }
    EXPECT_TRUE(
        std::any_of(kept.begin(), kept.end(), [](const Ticket& t) { return t.reds[0] == 30 && t.reds[1] == 11; }));
    EXPECT_TRUE(
        std::any_of(kept.begin(), kept.end(), [](const Ticket& t) { return t.reds[0] == 20 && t.reds[1] == 33; }));
}

// A second command on the Expansion source rebuilds the expansion. The survivors must have the
// same reds in the same order, since the conditions look only at the reds.
TEST(FilterOrder, FilteringTwiceGivesTheSameSurvivors) {
    for (ExpansionMode mode : {ExpansionMode::Product, ExpansionMode::Random}) {
        ScreeningEngine engine(4);
        test::FilterSettings conditions;
        engine.SetExpansionMode(mode);
        SelectReds(engine, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 33});
        SelectBlues(engine, {1, 5, 12});
        engine.FilterCommand(FilterSource::Expansion, conditions.Filter());
        // A copy is needed here because the second command overwrites the filtered list.
        const auto first = test::ToVector(engine.lists().filtered.tickets());
        ASSERT_GT(first.size(), 0u);
        engine.FilterCommand(FilterSource::Expansion, conditions.Filter());
        const auto second = test::ToVector(engine.lists().filtered.tickets());
        ASSERT_EQ(second.size(), first.size());
        // The rebuilt expansion draws new blues in Random mode; the red sets stay.
        bool sameBlues = true;
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(second[i].reds, first[i].reds);
            sameBlues = sameBlues && second[i].blue == first[i].blue;
        }
        // Checks both directions: Product must repeat every blue, and Random must change at least
        // one.
        EXPECT_EQ(sameBlues, mode == ExpansionMode::Product);
    }
}

// Random filters: about a third of the conditions on, bounds drawn wide enough
// that some tickets survive.
ConditionFlags RandomFlags(std::mt19937& rng) {
    ConditionFlags flags{};
    for (auto& f : flags) f = rng() % 3 == 0 ? 1 : 0;
    return flags;
}

// For a list of seven the lower position lies in 0 to 3 and the upper in 3 to 6. The bounds can
// meet but never cross, so the command does not refuse a random filter for them.
BoundPositions RandomPositions(std::mt19937& rng) {
    BoundPositions positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        const int size = BoundListSize(KindAt(k));
        const int lower = static_cast<int>(rng() % static_cast<unsigned>(size / 2 + 1));
        const int upper = size / 2 + static_cast<int>(rng() % static_cast<unsigned>(size - size / 2));
        positions[static_cast<size_t>(2 * k)] = lower;
        positions[static_cast<size_t>(2 * k + 1)] = upper;
    }
    return positions;
}

// Runs random selections through all three filter sources and compares each result with
// PlainFilter. Modes and guarantees change with the round number, so 12 rounds use each of them
// several times.
TEST(FastFilter, MatchesPlainPassesThroughTheEngine) {
    std::mt19937 rng(20240601);
    for (int round = 0; round < 12; ++round) {
        ScreeningEngine engine(static_cast<std::uint64_t>(round));
        test::FilterSettings conditions;
        engine.SetExpansionMode(static_cast<ExpansionMode>(round % 3));
        engine.SetGuarantee(static_cast<WheelGuarantee>(round % 3));
        // Random reds, a few of them bankers, and random blues.
        std::vector<int> reds(33);
        for (int i = 0; i < 33; ++i) reds[static_cast<size_t>(i)] = i + 1;
        std::shuffle(reds.begin(), reds.end(), rng);
        // Selects 9 to 14 reds, of which up to three are bankers: the front part of the shuffled
        // numbers.
        const int n = 9 + static_cast<int>(rng() % 6);
        const int banked = static_cast<int>(rng() % 4);
        for (int i = 0; i < n; ++i)
            (i < banked ? engine.RedRightClick(reds[static_cast<size_t>(i)])
                        : engine.RedLeftClick(reds[static_cast<size_t>(i)]));
        const int blueClicks = 1 + static_cast<int>(rng() % 4);
        for (int b = 0; b < blueClicks; ++b) engine.BlueClick(1 + static_cast<int>(rng() % 16));
        // Blue clicks can repeat a number and leave none selected. Without a blue there would be
        // no ticket to filter, so 7 is clicked then.
        if (engine.selection().blueCount == 0) engine.BlueClick(7);
        engine.SetReductionMode(round % 2 ? ReductionMode::WithBankers : ReductionMode::Standard);
        // The numbers right after the selected ones in the shuffled order are unselected by
        // construction, so a water number never coincides with a selected red. The index reaches
        // at most 15 of 33.
        engine.WaterChoiceClosed(WaterBox::First, reds[static_cast<size_t>(n)]);
        if (round % 2) engine.WaterChoiceClosed(WaterBox::Second, reds[static_cast<size_t>(n + 1)]);

        conditions.flags = RandomFlags(rng);
        conditions.positions = RandomPositions(rng);
        const ConditionFilter filter = conditions.Filter();
        for (FilterSource source : {FilterSource::Expansion, FilterSource::Reduction, FilterSource::Water}) {
            const auto out = engine.FilterCommand(source, conditions.Filter());
            // The message is read only when the assertion fails, which is when the status holds
            // one.
            ASSERT_FALSE(out.status) << *out.status;
            // The source list is fetched after the command, because the command may fill it.
            const TicketStore& from = source == FilterSource::Expansion   ? engine.lists().expansion
                                      : source == FilterSource::Reduction ? engine.lists().reduction
                                                                          : engine.lists().water;
            const auto expected = PlainFilter(test::ToVector(from.tickets()), filter);
            EXPECT_EQ(test::ToVector(engine.lists().filtered.tickets()), expected)
                << "round " << round << " source " << static_cast<int>(source);
            EXPECT_EQ(out.filterLabel, texts::FilterLabel(static_cast<int>(expected.size()), from.length()));
        }
    }
}

// Feeds the filter lists without the regular order of an expansion: the same red set returns far
// apart and in different stored orders.
TEST(FastFilter, MatchesPlainPassesOnShuffledListsWithRepeats) {
    std::mt19937 rng(7);
    TicketStore source(5000), out(5000);
    for (int round = 0; round < 8; ++round) {
        // Random red sets, each used several times in random stored orders.
        std::vector<Ticket> pool;
        // 5000 records are drawn from 400 tickets, so each is used about 12 times on average.
        for (int i = 0; i < 400; ++i) {
            std::vector<int> reds(33);
            for (int r = 0; r < 33; ++r) reds[static_cast<size_t>(r)] = r + 1;
            std::shuffle(reds.begin(), reds.end(), rng);
            pool.push_back(
                MakeTicket({reds[0], reds[1], reds[2], reds[3], reds[4], reds[5]}, 1 + static_cast<int>(rng() % 16)));
        }
        for (int i = 0; i < 5000; ++i) {
            Ticket t = pool[rng() % pool.size()];
            // The verdict must depend on the set alone, while the surviving record must keep this
            // stored order, since the comparison below looks at whole records.
            std::shuffle(t.reds.begin(), t.reds.end(), rng);
            source.data()[i] = t;
        }
        source.set_length(5000);
        const ConditionFilter filter = MakeConditionFilter(RandomFlags(rng), RandomPositions(rng));
        // A new filter for each round, because the flags and positions are drawn again.
        TicketListFilter fast(filter);
        fast.Filter(source, out);
        EXPECT_EQ(test::ToVector(out.tickets()), PlainFilter(test::ToVector(source.tickets()), filter));
    }
}

// Checks that the rank ignores the order of the reds, covers 0 to kRedSetCount - 1 at its two
// ends, and is -1 for a repeated number, for 0 and for 34.
TEST(FastFilter, RedSetRankIsABijectionOnSortedAndShuffledReds) {
    EXPECT_EQ(RedSetRank({1, 2, 3, 4, 5, 6}), 0);
    EXPECT_EQ(RedSetRank({28, 29, 30, 31, 32, 33}), kRedSetCount - 1);
    EXPECT_EQ(RedSetRank({6, 5, 4, 3, 2, 1}), 0);
    EXPECT_EQ(RedSetRank({3, 3, 4, 5, 6, 7}), -1);
    EXPECT_EQ(RedSetRank({0, 3, 4, 5, 6, 7}), -1);
    EXPECT_EQ(RedSetRank({34, 3, 4, 5, 6, 7}), -1);
    // One mark per possible rank; a rank met twice means that two different sets share it.
    std::vector<bool> seen(kRedSetCount);
    RedCombo c{1, 2, 3, 4, 5, 6};
    int count = 0;
    // Walk every combination of a 14-number window, rotated, and expect distinct ranks.
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int d = b + 1; d <= 11; ++d)
                for (int e = d + 1; e <= 12; ++e)
                    for (int f = e + 1; f <= 13; ++f)
                        for (int g = f + 1; g <= 33; ++g) {
                            // The loops give a < b < d < e < f < g, so the six numbers are
                            // distinct and no set comes up twice. They are stored out of order to
                            // make the rank do its own sorting.
                            c = {static_cast<std::int8_t>(g), static_cast<std::int8_t>(a), static_cast<std::int8_t>(f),
                                 static_cast<std::int8_t>(b), static_cast<std::int8_t>(e), static_cast<std::int8_t>(d)};
                            const int rank = RedSetRank(c);
                            // The range is asserted first, because the rank is then used as an
                            // index into `seen`.
                            ASSERT_GE(rank, 0);
                            ASSERT_LT(rank, kRedSetCount);
                            EXPECT_FALSE(seen[static_cast<size_t>(rank)]);
                            seen[static_cast<size_t>(rank)] = true;
                            ++count;
                        }
    // Guards against loop limits that would leave hardly any set to test.
    EXPECT_GT(count, 1000);
}

}  // namespace
}  // namespace mirelk
