// Allowed-value sets, number groups and the previous-draw conditions in the
// filter, the funnel, the tolerance and the backtest, against definitions
// written out plainly here.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>

#include "core/condition_backtest.h"
#include "core/condition_judge.h"
#include "core/text.h"
#include "engine_helpers.h"
#include "screening/backtest_texts.h"
#include "screening/ticket_filter.h"

namespace mirelk {
namespace {

// A set that equals a range admits exactly what the bounds admit: the judge's
// verdict on every red set is the same bit for bit, for every condition.
TEST(AllowedSets, ASetEqualToARangeJudgesLikeTheBounds) {
    // The seed is fixed and the range is drawn with plain modulo, so the positions picked for each
    // condition are the same on every run and platform.
    std::mt19937 rng(3);
    // A previous draw has to be set here: without one the conditions that need it are skipped as
    // unable to fail, and both judges would agree on them without testing anything.
    const PreviousReds previous = PreviousRedsOf({2, 9, 16, 17, 25, 31});
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionInfo& info = Info(KindAt(k));
        SCOPED_TRACE(info.name);
        ConditionFilter bounds;
        bounds.previous = previous;
        // A range of two or more positions of the bound list.
        const int size = BoundListSize(info.kind);
        // Positions are drawn, not values. first stays at or below size - 2, so at least one
        // position remains for last: with size 7 and first 5, the second modulus is 1 and last
        // becomes 6. A list of fewer than two positions would break the modulus.
        const int first = static_cast<int>(rng() % static_cast<unsigned>(size - 1));
        const int last = first + 1 + static_cast<int>(rng() % static_cast<unsigned>(size - first - 1));
        auto& entry = bounds.entries[static_cast<size_t>(k)];
        entry.enabled = true;
        ASSERT_TRUE(BoundValueAt(info.kind, first, entry.lower));
        ASSERT_TRUE(BoundValueAt(info.kind, last, entry.upper));
        // The copy keeps enabled and the bounds, so the two filters differ only in useAllowed and
        // the allowed values. The values are then read from the bound list position by position,
        // which also works for a list whose values don't start at 0.
        ConditionFilter set = bounds;
        auto& setEntry = set.entries[static_cast<size_t>(k)];
        setEntry.useAllowed = true;
        for (int p = first; p <= last; ++p) {
            int value = 0;
            ASSERT_TRUE(BoundValueAt(info.kind, p, value));
            setEntry.allowed.push_back(value);
        }
        const ConditionJudge byBounds(bounds), bySet(set);
        long long differing = 0;
        // The loop limits leave room for the higher reds still to come, so each six-red
        // combination of 1 to 33 turns up once in ascending order: 1,107,568 sets per condition.
        for (std::uint64_t a = 1; a <= 28; ++a)
            for (std::uint64_t b = a + 1; b <= 29; ++b)
                for (std::uint64_t c = b + 1; c <= 30; ++c)
                    for (std::uint64_t d = c + 1; d <= 31; ++d)
                        for (std::uint64_t e = d + 1; e <= 32; ++e)
                            for (std::uint64_t f = e + 1; f <= 33; ++f) {
                                // Red n is bit n and bit 0 stays clear, the same layout the group
                                // masks use.
                                const std::uint64_t bits =
                                    1ull << a | 1ull << b | 1ull << c | 1ull << d | 1ull << e | 1ull << f;
                                // The whole returned values are compared, and each mismatch adds
                                // 1. Counting instead of asserting inside the loop gives one
                                // failure with a total for a broken condition, not up to a million
                                // messages.
                                differing += byBounds.OutOfBoundsOfBits(bits) != bySet.OutOfBoundsOfBits(bits);
                            }
        EXPECT_EQ(differing, 0);
    }
}

// Random conditions on, as bounds or as scattered sets, random groups, a
// random previous draw or none, every tolerance: the engine's three filter
// commands keep exactly the tickets a plain count of failures keeps, and the
// funnel charges each removed ticket to its (k+1)-th failure.
std::vector<int> FailedItemsByDefinition(const RedCombo& reds, const ConditionFilter& filter,
                                         const std::vector<std::set<int>>& sets) {
    // The order of this list is part of the result: conditions by ascending index, then groups in
    // filter order. The caller reads the element at position tolerance to find the item charged
    // with a removal, so pushing items in another order would change the expected funnel.
    std::vector<int> failed;
    for (int k = 0; k < kConditionCount; ++k) {
        const auto& entry = filter.entries[static_cast<size_t>(k)];
        if (!entry.enabled) continue;
        if (Info(KindAt(k)).needsPrevious && filter.previous == kNoPreviousDraw) continue;
        const int value = ComputeCondition(KindAt(k), reds, filter.previous);
        // Membership is looked up in the caller's std::set and not in entry.allowed, which keeps
        // this definition independent of how the filter reads its own list. An empty set admits no
        // value, so an enabled row with one fails for every ticket.
        const bool admitted = entry.useAllowed ? sets[static_cast<size_t>(k)].count(value) != 0
                                               : value >= entry.lower && value <= entry.upper;
        if (!admitted) failed.push_back(k);
    }
    for (size_t g = 0; g < filter.groups.size(); ++g) {
        int held = 0;
        for (auto r : reds) held += static_cast<int>((filter.groups[g].reds >> r) & 1);
        // Both ends are inclusive. With least 0 and most 1, a ticket holding one red of the group
        // passes and one holding two fails.
        if (held < filter.groups[g].least || held > filter.groups[g].most) failed.push_back(GroupItem(int(g)));
    }
    return failed;
}

TEST(AllowedSets, SetsGroupsAndToleranceAgainstABruteForceFilter) {
    std::mt19937 rng(11);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        ConditionFilter filter;
        std::vector<std::set<int>> sets(kConditionCount);
        for (int k = 0; k < kConditionCount; ++k) {
            const ConditionInfo& info = Info(KindAt(k));
            auto& entry = filter.entries[static_cast<size_t>(k)];
            // Rows that stay off still receive a set or bounds below, so a filter that judged a
            // disabled row would be caught by the comparison.
            entry.enabled = rng() % 3 == 0;
            if (rng() % 3 == 0) {
                // A scattered set over the domain.
                entry.useAllowed = true;
                for (int p = 0; p < BoundListSize(info.kind); ++p) {
                    int value = 0;
                    BoundValueAt(info.kind, p, value);
                    // About three values in four are kept, which leaves gaps that no pair of
                    // bounds could express. The set is filled alongside the entry because the
                    // definition above reads it.
                    if (rng() % 4 != 0) sets[static_cast<size_t>(k)].insert(value);
                }
                entry.allowed.assign(sets[static_cast<size_t>(k)].begin(), sets[static_cast<size_t>(k)].end());
            } else {
                const int size = BoundListSize(info.kind);
                // Here low may be the last position and high may equal low, so single-value ranges
                // occur too. The second modulus is at least 1 because low is below size.
                const int low = static_cast<int>(rng() % static_cast<unsigned>(size));
                const int high = low + static_cast<int>(rng() % static_cast<unsigned>(size - low));
                BoundValueAt(info.kind, low, entry.lower);
                BoundValueAt(info.kind, high, entry.upper);
            }
        }
        const int groupCount = static_cast<int>(rng() % (kMaxNumberGroups + 1));
        for (int g = 0; g < groupCount; ++g) {
            NumberGroup group;
            // Bits 1 to 33 are drawn with repetition. A red drawn twice sets the same bit again,
            // so a group may hold fewer than six distinct numbers.
            for (int i = 0; i < 6; ++i) group.reds |= 1ull << (1 + rng() % 33);
            group.least = static_cast<int>(rng() % 2);
            // most is built up from least, so a group's limits can't cross: least is 0 or 1 and
            // most is at most 2 higher.
            group.most = group.least + static_cast<int>(rng() % 3);
            filter.groups.push_back(group);
        }
        // Rounds 0, 3, 6 and 9 run without a previous draw and cover the rule that such conditions
        // can't fail; the other eight rounds judge them.
        if (round % 3 != 0) filter.previous = PreviousRedsOf({3, 8, 14, 19, 27, 33});
        filter.tolerance = round % (kMaxTolerance + 1);

        ScreeningEngine engine(static_cast<std::uint64_t>(round));
        engine.SetKeepFunnel(true);
        engine.SetExpansionMode(static_cast<ExpansionMode>(round % kExpansionModeCount));
        // The set drops repeated draws, so the loop runs until there are 11 different reds and
        // each is clicked exactly once.
        std::set<int> reds;
        while (reds.size() < 11) reds.insert(1 + static_cast<int>(rng() % 33));
        for (int r : reds) engine.RedLeftClick(r);
        test::SelectBlues(engine, {2, 9});
        engine.WaterChoiceClosed(WaterBox::First, *reds.begin() == 1 ? 2 : 1);
        for (FilterSource source : {FilterSource::Expansion, FilterSource::Reduction, FilterSource::Water}) {
            SCOPED_TRACE(static_cast<int>(source));
            ASSERT_FALSE(engine.FilterCommand(source, filter).status);
            // The expected result is computed from the list the command has just filtered. kept is
            // filled in that list's order, so the comparison below checks the order of the
            // survivors as well as which ones they are.
            const TicketStore& from = source == FilterSource::Expansion   ? engine.lists().expansion
                                      : source == FilterSource::Reduction ? engine.lists().reduction
                                                                          : engine.lists().water;
            std::vector<Ticket> kept;
            std::array<int, kFilterItemCount> removed{};
            for (const Ticket& t : from.tickets()) {
                const auto failed = FailedItemsByDefinition(t.reds, filter, sets);
                // With tolerance 1 and failures {2, 5, 8}, three failures exceed 1 and the ticket
                // is charged to item 5, the second failure. The index is valid because this branch
                // is reached only when there are more failures than the tolerance.
                if (static_cast<int>(failed.size()) <= filter.tolerance)
                    kept.push_back(t);
                else
                    ++removed[static_cast<size_t>(failed[static_cast<size_t>(filter.tolerance)])];
                ASSERT_EQ(PassesFilter(filter, t.reds), static_cast<int>(failed.size()) <= filter.tolerance);
            }
            EXPECT_EQ(test::ToVector(engine.lists().filtered.tickets()), kept);
            ASSERT_TRUE(engine.funnel());
            EXPECT_EQ(engine.funnel()->removed, removed);
        }
    }
}

// The crossed-bounds refusal concerns bounds only: a row given as a set has
// none to cross.
TEST(AllowedSets, ASetIsNeverCrossed) {
    ConditionFilter filter;
    filter[ConditionKind::Sum] = {true, 150, 60};
    EXPECT_EQ(FirstCrossedCondition(filter), Index(ConditionKind::Sum));
    // The bounds remain 150 and 60, still crossed. Only the flag and the set change, so the -1
    // below shows that the flag decides whether the bounds are looked at.
    filter[ConditionKind::Sum].useAllowed = true;
    filter[ConditionKind::Sum].allowed = {100};
    EXPECT_EQ(FirstCrossedCondition(filter), -1);
}

// The previous-draw conditions, a set and a group over the bundled history:
// the backtest's figures equal a direct loop that compares each draw with the
// one before it (the oldest draw has none: those conditions cannot fail there).
TEST(PreviousDrawConditions, BacktestOverTheBundledHistory) {
    DrawHistory history;
    ASSERT_TRUE(history.LoadFile(std::string(MIRELK_RES_DIR) + "/his.xml").ok);
    ConditionFilter filter;
    filter[ConditionKind::RepeatCount] = {true, 0, 1};
    filter[ConditionKind::NeighbourCount].enabled = true;
    filter[ConditionKind::NeighbourCount].useAllowed = true;
    // Leaving out 1 makes a gap, so this row can't be replaced by a range and the backtest has to
    // use the set itself.
    filter[ConditionKind::NeighbourCount].allowed = {0, 2, 3};
    filter[ConditionKind::SumTail] = {true, 2, 8};
    // This row is off on purpose: it exercises the figures of a disabled condition, which are
    // worked out as if it were switched on.
    filter[ConditionKind::Path0Count] = {false, 1, 3};
    // PreviousRedsOf serves here simply to turn a list of reds into the bit mask a group needs.
    // The same six numbers are written out again in the loop below, so change both together.
    filter.groups.push_back(NumberGroup{PreviousRedsOf({1, 5, 9, 13, 17, 21}), 0, 1});
    for (int tolerance : {0, 1}) {
        filter.tolerance = tolerance;
        const ConditionBacktest got = RunConditionBacktest(filter, history, history.Count());
        int judged = 0, passedAll = 0;
        std::array<int, kFilterItemCount> alone{}, marginal{};
        for (int d = 0; d < history.Count(); ++d) {
            const auto draw = history.DrawAt(d);
            // A draw that can't be read is left out of judged. It also leaves the draw after it
            // without a predecessor, since the line below looks back exactly one position and no
            // further.
            if (!draw) continue;
            ++judged;
            const auto before = d > 0 ? history.DrawAt(d - 1) : std::nullopt;
            std::array<bool, kFilterItemCount> fails{};
            for (int k = 0; k < kConditionCount; ++k) {
                const ConditionKind kind = KindAt(k);
                // The item keeps its false value and therefore counts as passed alone. This also
                // protects the loop below, which dereferences before for the two kinds that
                // compare draws.
                if (Info(kind).needsPrevious && !before) continue;
                int value = 0;
                if (kind == ConditionKind::RepeatCount || kind == ConditionKind::NeighbourCount) {
                    for (auto r : draw->reds) {
                        bool repeated = false, beside = false;
                        for (auto p : before->reds) {
                            repeated |= p == r;
                            beside |= p == r - 1 || p == r + 1;
                        }
                        // A red that repeats is not counted as a neighbour as well. If the draw
                        // before held 10 and 11, a 10 now adds to RepeatCount only, while a 12
                        // adds to NeighbourCount.
                        value += kind == ConditionKind::RepeatCount ? repeated : (!repeated && beside);
                    }
                } else {
                    // The value comes from this draw's reds alone, so a condition that looks at
                    // the previous draw needs its own branch above.
                    value = ComputeCondition(kind, draw->reds);
                }
                // Failures are recorded for disabled rows too, because passedAlone and
                // marginalRejects are expected for them; the enabled flag is applied only when
                // failures are totalled.
                fails[static_cast<size_t>(k)] = !filter[kind].Admits(value);
            }
            int held = 0;
            for (auto r : draw->reds) held += r == 1 || r == 5 || r == 9 || r == 13 || r == 17 || r == 21;
            fails[GroupItem(0)] = held > 1;
            int enabledFails = 0;
            for (int k = 0; k < kFilterItemCount; ++k)
                enabledFails += fails[static_cast<size_t>(k)] && (k >= kConditionCount || filter.entries[k].enabled);
            passedAll += enabledFails <= tolerance;
            for (int k = 0; k < kFilterItemCount; ++k) {
                if (k >= GroupItem(1)) break;
                const bool on = k >= kConditionCount || filter.entries[static_cast<size_t>(k)].enabled;
                alone[static_cast<size_t>(k)] += !fails[static_cast<size_t>(k)];
                // An enabled item is already in enabledFails; a disabled one is added as if it
                // were on. With tolerance 1, a failing enabled item counts when the total is 2,
                // and the disabled Path0Count counts when the total is 1, since switching it on
                // would make 2 and reject the draw.
                if (fails[static_cast<size_t>(k)] && enabledFails + (on ? 0 : 1) == tolerance + 1)
                    ++marginal[static_cast<size_t>(k)];
            }
        }
        EXPECT_EQ(got.judged, judged);
        EXPECT_EQ(got.passedAll, passedAll) << tolerance;
        for (int k = 0; k <= GroupItem(0); ++k) {
            EXPECT_EQ(got.conditions[static_cast<size_t>(k)].passedAlone, alone[static_cast<size_t>(k)]) << k;
            EXPECT_EQ(got.conditions[static_cast<size_t>(k)].marginalRejects, marginal[static_cast<size_t>(k)]) << k;
        }
        EXPECT_LT(got[ConditionKind::RepeatCount].passedAlone, judged);  // the condition does reject draws
    }
}

// With no previous draw (an empty history) the previous-draw conditions cannot
// fail, whatever their bounds or set; their tooltip says so.
TEST(PreviousDrawConditions, WithoutAPreviousDrawTheyCannotFail) {
    ScreeningEngine engine(1);
    test::SelectRedRange(engine, 1, 10);
    engine.BlueClick(1);
    ConditionFilter filter;
    // All six reds would have to repeat, and the set below asks for exactly five neighbours, so
    // these rows reject nearly everything once they can be judged.
    filter[ConditionKind::RepeatCount] = {true, 6, 6};
    filter[ConditionKind::NeighbourCount].enabled = true;
    filter[ConditionKind::NeighbourCount].useAllowed = true;
    filter[ConditionKind::NeighbourCount].allowed = {5};
    engine.FilterCommand(FilterSource::Expansion, filter);
    EXPECT_EQ(engine.filteredCount(), engine.expandedCount());
    // None of the reds 1 to 10 is in 20 to 25 or next to one of them, so both values are 0 for
    // each ticket and both rows fail. The second command starts from the expansion again, not from
    // the list filtered before.
    filter.previous = PreviousRedsOf({20, 21, 22, 23, 24, 25});
    engine.FilterCommand(FilterSource::Expansion, filter);
    EXPECT_EQ(engine.filteredCount(), 0);

    const ConditionBacktest empty = RunConditionBacktest(ConditionFilter{}, DrawHistory{}, 100);
    // The pair of checks ties the note to the kind of condition: on the same empty backtest
    // RepeatCount carries it and Sum doesn't.
    EXPECT_NE(screening_texts::BacktestConditionTip(empty, ConditionKind::RepeatCount)
                  .find(screening_texts::kNoPreviousDrawNote),
              std::string::npos);
    EXPECT_EQ(
        screening_texts::BacktestConditionTip(empty, ConditionKind::Sum).find(screening_texts::kNoPreviousDrawNote),
        std::string::npos);
}

}  // namespace
}  // namespace mirelk
