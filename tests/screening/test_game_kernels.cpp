// The screening kernels of both games, one typed suite: the expansion of
// random compounds with bankers in both zones against a brute-force listing,
// and the list filter (conditions, sets, number groups, tolerance, funnel) on
// random lists and on expansions against a plain reading of the conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/game_ticket.h"
#include "screening/game_expansion.h"
#include "screening/ticket_filter.h"
#include "tests/support/random_game_filter.h"

namespace mirelk {
namespace {

template <class Shape>
class GameKernels : public ::testing::Test {};
using Shapes = ::testing::Types<SsqShape, DltShape>;
// Every TYPED_TEST below runs once for SsqShape and once for DltShape, so its body may use only
// what both shapes offer, or branch on a trait of the shape.
TYPED_TEST_SUITE(GameKernels, Shapes);

using Numbers = std::vector<int>;

// A zone of a compound: `normal` ascending, `bankers` ascending, none in both.
struct Zone {
    Numbers normal, bankers;
};
// Bankers and normal numbers are two neighbouring slices of one shuffled permutation of 1 to pool,
// which is why they never share a number. banked must not exceed pool, since only the normal slice
// is clamped. With pool 5, count 4 and banked 2 the zone gets 2 bankers and only 3 normal numbers.
Zone RandomZone(std::mt19937& random, int pool, int count, int banked) {
    Numbers numbers(static_cast<size_t>(pool));
    for (int n = 0; n < pool; ++n) numbers[static_cast<size_t>(n)] = n + 1;
    std::shuffle(numbers.begin(), numbers.end(), random);
    Zone zone;
    zone.bankers.assign(numbers.begin(), numbers.begin() + banked);
    zone.normal.assign(numbers.begin() + banked, numbers.begin() + std::min(pool, banked + count));
    // The slices come out in shuffled order; sorting restores the ascending order that Zone
    // promises and BruteZone builds on.
    std::sort(zone.bankers.begin(), zone.bankers.end());
    std::sort(zone.normal.begin(), zone.normal.end());
    return zone;
}

// Every choice of picks - bankers of the normal numbers, as the ticket writes
// the zone: 双色球 the bankers first, then the chosen ascending; 大乐透 all
// ascending. Choices in ascending order of the chosen sets.
template <class Shape>
std::vector<Numbers> BruteZone(const Zone& zone, int picks) {
    std::vector<Numbers> sets;
    Numbers chosen;
    // The number still to choose beside the bankers. At 0 the walk stores one set, the bankers
    // alone; below 0 the walk is not started and the result is empty.
    const int k = picks - static_cast<int>(zone.bankers.size());
    // The lambda receives itself as self because a lambda has no name to call itself by.
    const auto walk = [&](auto&& self, size_t from) -> void {
        if (static_cast<int>(chosen.size()) == k) {
            Numbers set = zone.bankers;
            set.insert(set.end(), chosen.begin(), chosen.end());
            // Appending leaves the bankers in front; only a game that writes them in order gets
            // the sort. Bankers 3 30 with 1 2 4 5 chosen stay 3 30 1 2 4 5 without it and become 1
            // 2 3 4 5 30 with it.
            if (kBankerPlaceOf<Shape> == BankerPlace::InOrder) std::sort(set.begin(), set.end());
            sets.push_back(set);
            return;
        }
        // Starting at from makes each subset appear once, in ascending order: normal 1 2 3 with k
        // = 2 gives 1 2, 1 3, 2 3. When too few numbers remain, the loop ends without storing a
        // set.
        for (size_t i = from; i < zone.normal.size(); ++i) {
            chosen.push_back(zone.normal[i]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    if (k >= 0) walk(walk, 0);
    return sets;
}

// Numbers go into the slots in the order given, with no sorting, so the order made by BruteZone or
// a shuffle survives in the ticket. Both vectors must hold at least the picks of their zone, as
// the indices are not checked.
template <class Shape>
Ticket TicketOf(const Numbers& front, const Numbers& back) {
    Ticket ticket;
    for (int i = 0; i < Shape::kFrontPicks; ++i)
        SlotOf(ticket, FrontSlot<Shape>(i)) = static_cast<std::int8_t>(front[static_cast<size_t>(i)]);
    for (int j = 0; j < Shape::kBackPicks; ++j)
        SlotOf(ticket, BackSlot<Shape>(j)) = static_cast<std::int8_t>(back[static_cast<size_t>(j)]);
    return ticket;
}

// The span only points into the vector, which must outlive it and not be resized meanwhile.
std::span<const int> Span(const Numbers& numbers) { return {numbers.data(), numbers.size()}; }

// The game's expansion of a compound into `list`; returns the front and back combination counts.
template <class Shape>
std::pair<size_t, size_t> Expand(const Zone& front, const Zone& back, TicketStore& list) {
    std::vector<std::uint64_t> fronts, backs;
    ListFrontWords<Shape>(Span(front.normal), Span(front.bankers), fronts);
    ListBackWords<Shape>(Span(back.normal), Span(back.bankers), backs);
    // Emptied first, so that the early return below leaves an empty list and not the tickets of
    // the round before.
    list.set_length(0);
    // The size is compared before StoreProduct writes anything. The random rounds stay far below
    // the limit: at most 252 front sets times 21 back sets, 5,292 tickets against 300,000.
    if (fronts.size() * backs.size() > static_cast<size_t>(list.capacity())) return {0, 0};
    list.set_length(static_cast<int>(StoreProduct<Shape>(fronts, backs, list.data())));
    return {fronts.size(), backs.size()};
}

TYPED_TEST(GameKernels, RandomCompoundsWithBankersExpandAsTheBruteForceLists) {
    using Shape = TypeParam;
    // A fixed seed for each game, so a failing round number can be run again.
    std::mt19937 random(Shape::kFrontPool);
    TicketStore list(300'000);
    int expanded = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // Bankers up to a full zone (one combination) and zones too small for a ticket.
        const int frontBankers = static_cast<int>(random() % (Shape::kFrontPicks + 1));
        const int backBankers = static_cast<int>(random() % (Shape::kBackPicks + 1));
        // With 0 to 10 normal numbers the zone is often too small: 2 bankers and 1 normal number
        // cannot fill 6 picks, and both sides must then agree on an empty list.
        const Zone front = RandomZone(random, Shape::kFrontPool, static_cast<int>(random() % 11), frontBankers);
        const Zone back = RandomZone(random, Shape::kBackPool, static_cast<int>(random() % 8), backBankers);
        const auto fronts = BruteZone<Shape>(front, Shape::kFrontPicks);
        const auto backs = BruteZone<Shape>(back, Shape::kBackPicks);
        std::vector<Ticket> expected;
        // The loops are nested as the game orders its list, because the tickets are compared
        // position by position and not as sets.
        if (kBacksOutsideOf<Shape>) {
            for (const Numbers& b : backs)
                for (const Numbers& f : fronts) expected.push_back(TicketOf<Shape>(f, b));
        } else {
            for (const Numbers& f : fronts)
                for (const Numbers& b : backs) expected.push_back(TicketOf<Shape>(f, b));
        }
        const auto [frontCount, backCount] = Expand<Shape>(front, back, list);
        EXPECT_EQ(frontCount, fronts.size());
        EXPECT_EQ(backCount, backs.size());
        // Must stop the test on a mismatch: the comparison below reads expected.size() tickets
        // from the list without knowing its length.
        ASSERT_EQ(list.length(), static_cast<int>(expected.size()));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), list.data()));
        expanded += !expected.empty();
    }
    // Empty expansions agree trivially, so more than a third of the 150 rounds must have produced
    // tickets.
    EXPECT_GT(expanded, 50);
}

// ---- The list filter ----

// Each entry on, bounds or a set over most of the domain, now and then crossed.
constexpr testing::RandomEntryOdds kEntryOdds{0, 4, 2, 10};

// The round number steers groups and tolerance, the generator the rest. Groups come every third
// round and tolerance cycles through four values, so any 12 rounds in a row meet each pairing of
// the two.
template <class Shape>
GameFilter<Shape> RandomFilter(std::mt19937& random, int round) {
    GameFilter<Shape> filter;
    // Draws 2 to 9 entries. The same item may be drawn twice, in which case the later entry
    // replaces the earlier one.
    for (int item = 0, items = 2 + static_cast<int>(random() % 8); item < items; ++item) {
        const int k = static_cast<int>(random() % kConditionItemsOf<Shape>);
        filter.entries[static_cast<size_t>(k)] = testing::RandomEntry<Shape>(random, k, kEntryOdds);
    }
    for (int g = 0, groups = round % 3 == 1 ? 1 + static_cast<int>(random() % 6) : 0; g < groups; ++g) {
        filter.groups.push_back(testing::RandomGroup<Shape>(random, 4, 4));
    }
    filter.tolerance = round % 4;
    // About one filter in three keeps the previous draw it was constructed with. Otherwise number
    // n sets bit n, so 5 sets the bit worth 32 and bit 0 stays unused.
    if (random() % 3 != 0)
        for (int n : RandomZone(random, Shape::kFrontPool, Shape::kFrontPicks, 0).normal)
            filter.previous |= PreviousReds{1} << n;
    return filter;
}

// The item that removes the ticket, -1 when it passes, -2 when it is no
// ticket of the game; read from the calculators.
template <class Shape>
int PlainVerdict(const GameFilter<Shape>& filter, const Ticket& ticket) {
    FrontNumbers<Shape> front = FrontOf<Shape>(ticket);
    BackNumbers<Shape> back = BackOf<Shape>(ticket);
    // Sorted copies are judged, so the order of the numbers in the ticket does not matter; sorting
    // also brings duplicates together and puts the extremes at the ends for the check below.
    std::sort(front.begin(), front.end());
    std::sort(back.begin(), back.end());
    if (std::adjacent_find(front.begin(), front.end()) != front.end() || front.front() < 1 ||
        front.back() > Shape::kFrontPool || std::adjacent_find(back.begin(), back.end()) != back.end() ||
        back.front() < 1 || back.back() > Shape::kBackPool)
        return -2;
    const ConditionValues values = ComputeFrontConditions<Shape>(front, filter.previous);
    int failed = 0;
    for (int k = 0; k < kConditionItemsOf<Shape>; ++k) {
        const ConditionFilter::Entry& entry = filter.entries[static_cast<size_t>(k)];
        if (!entry.enabled) continue;
        // A condition on the previous draw is skipped when there is none, and a skipped condition
        // does not use up tolerance. The index test comes first so that KindAt sees front
        // conditions only.
        if (k < kConditionCount && Info(KindAt(k)).needsPrevious && filter.previous == kNoPreviousDraw) continue;
        int value = 0;
        if (k < kConditionCount) {
            value = values[static_cast<size_t>(k)];
        } else if constexpr (kBackConditionsOf<Shape> > 0) {
            // Back conditions are numbered after the front ones, hence the subtraction. The
            // constexpr branch keeps this call from being instantiated for a game without back
            // conditions.
            value = ComputeBackConditions(back)[static_cast<size_t>(k - kConditionCount)];
        }
        // The count rises only on a miss and is compared before it rises. With tolerance 2 the
        // first two misses compare 0 and 1 and pass; the third compares 2 and its item is the one
        // blamed.
        if (!entry.Admits(value) && failed++ == filter.tolerance) return k;
    }
    // Groups continue the same count after all conditions. With tolerance 1 and one condition
    // already missed, the first missed group removes the ticket.
    for (size_t g = 0; g < filter.groups.size(); ++g) {
        const NumberGroup& group = filter.groups[g];
        if (!group.Admits(testing::HeldOfGroup(group, front)) && failed++ == filter.tolerance)
            return GroupItemOf<Shape>(static_cast<int>(g));
    }
    return -1;
}

// A ticket in any order; 大乐透 now and then a record that is no ticket (a
// 双色球 list judges those as its calculators see them, tested on its own).
template <class Shape>
Ticket RandomTicket(std::mt19937& random) {
    Numbers front = RandomZone(random, Shape::kFrontPool, Shape::kFrontPicks, 0).normal;
    Numbers back = RandomZone(random, Shape::kBackPool, Shape::kBackPicks, 0).normal;
    std::shuffle(front.begin(), front.end(), random);
    // Four of thirty draws spoil the ticket: a repeated front number, one above the pool, a zero,
    // or a repeated back number. That is about 800 in 6,000. For the other game the generator is
    // not even asked.
    if (kBackConditionsOf<Shape> != 0) switch (random() % 30) {
            case 0: front[2] = front[0]; break;
            case 1: front[1] = Shape::kFrontPool + 1; break;
            case 2: back[0] = 0; break;
            case 3: back.back() = back.front(); break;
            default: break;
        }
    return TicketOf<Shape>(front, back);
}

TYPED_TEST(GameKernels, ListsAndExpansionsFilterAsThePlainJudgeReads) {
    using Shape = TypeParam;
    std::mt19937 random(Shape::kFrontPool * 7 + 1);
    // Eleven numbers give 462 front sets for 6 picks as well as for 5. With 3 single back numbers
    // that makes 1,386 tickets, with the 10 pairs out of 5 back numbers 4,620; both pass the check
    // for more than 1,000 and fit the list.
    const Zone front{{1, 4, 7, 9, 12, 15, 18, 22, 26, 29, 33}, {}};
    const Zone back = kBackConditionsOf<Shape> > 0 ? Zone{{2, 5, 8, 11, 12}, {}} : Zone{{3, 9, 16}, {}};
    TicketStore expansion(20'000), shuffled(6'000), out(20'000);
    const auto [fronts, backs] = Expand<Shape>(front, back, expansion);
    ASSERT_GT(expansion.length(), 1000);
    shuffled.set_length(shuffled.capacity());
    for (Ticket& ticket : std::span<Ticket>(shuffled.data(), static_cast<size_t>(shuffled.length())))
        ticket = RandomTicket<Shape>(random);

    int someKept = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const GameFilter<Shape> filter = RandomFilter<Shape>(random, round);
        GameTicketListFilter<Shape> judge(filter);
        for (const TicketStore* source : {&expansion, &shuffled}) {
            std::vector<Ticket> kept;
            // One counter for each filter item, conditions first and then groups, indexed by the
            // verdict itself.
            std::vector<int> removed(static_cast<size_t>(kFilterItemsOf<Shape>));
            int notATicket = 0;
            for (const Ticket& ticket : source->tickets()) {
                const int verdict = PlainVerdict<Shape>(filter, ticket);
                if (verdict == -1) kept.push_back(ticket);
                if (verdict == -2) ++notATicket;
                if (verdict >= 0) ++removed[static_cast<size_t>(verdict)];
            }
            // Counts only filters that keep some tickets and remove others; a filter that keeps
            // all or nothing would hardly tell a right kernel from a wrong one.
            someKept += !kept.empty() && kept.size() < static_cast<size_t>(source->length());
            const auto check = [&](const char* pass, int count, const GameFilterFunnel<Shape>& funnel) {
                SCOPED_TRACE(pass);
                // A failed ASSERT leaves only this lambda, so the later passes still run. The
                // count is checked first because the comparison below reads kept.size() tickets
                // from out.
                ASSERT_EQ(count, static_cast<int>(kept.size()));
                ASSERT_TRUE(std::equal(kept.begin(), kept.end(), out.data()));
                EXPECT_EQ(funnel.sourceCount, source->length());
                EXPECT_EQ(funnel.keptCount, count);
                EXPECT_EQ(funnel.tolerance, filter.tolerance);
                EXPECT_TRUE(std::equal(removed.begin(), removed.end(), funnel.removed.begin()));
                if constexpr (kBackConditionsOf<Shape> != 0) {
                    EXPECT_EQ(funnel.notATicket, notATicket);
                }
            };
            GameFilterFunnel<Shape> funnel;
            // The funnel is passed by reference, so check sees it filled whatever the order in
            // which the arguments are evaluated.
            check("any list", judge.Filter(*source, out, &funnel), funnel);
            EXPECT_EQ(judge.Filter(*source, out), static_cast<int>(kept.size()));  // without the funnel
            // The passes below rely on the regular front by back layout of an expansion, which the
            // shuffled list does not have.
            if (source != &expansion) continue;
            // The game's pass over its own expansion: the same list and funnel.
            if constexpr (kBackConditionsOf<Shape> != 0) {
                // The funnel still holds the numbers of the first pass, so equal counts also show
                // that a pass starts it afresh.
                check("blocks", judge.FilterExpansion(*source, static_cast<int>(backs), out, &funnel), funnel);
            } else {
                check("product", judge.FilterProduct(*source, static_cast<int>(fronts), out, &funnel), funnel);
            }
        }
    }
    // There are 80 chances, 40 rounds with two lists each; more than 20 must be a partial removal.
    EXPECT_GT(someKept, 20);
}

}  // namespace
}  // namespace mirelk
