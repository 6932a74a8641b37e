// 大乐透 screening: the one ticket layout of both games, the compound expansion
// against a brute-force listing, and the list filter against a plain judge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "core/game_ticket.h"
#include "core/history_line.h"
#include "screening/dlt_compound.h"
#include "screening/dlt_filter.h"

namespace mirelk {
namespace {

// ---- The record layout, the same for the history reader as for the engine ----

template <class Shape>
class GameTicketLayout : public ::testing::Test {};
using Shapes = ::testing::Types<SsqShape, DltShape>;
// Each test of the suite runs once per shape, so both games are held to the same record layout.
TYPED_TEST_SUITE(GameTicketLayout, Shapes);

// Builds one set of numbers twice, as arrays and as a line of text, then checks that MakeTicket,
// FrontOf, BackOf, ParseDrawLine and the raw record bytes agree. For five front and two back picks
// the line is "02 05 08 11 14|04 05". A change to the slots in just one of these places breaks one
// of the comparisons.
TYPED_TEST(GameTicketLayout, SlotsAreTheRecordBytesInTheHistoryOrder) {
    using Shape = TypeParam;
    FrontNumbers<Shape> front{};
    BackNumbers<Shape> back{};
    std::string line;
    // Writes two digits with a leading zero, so this helper serves only numbers from 0 to 99. A
    // `before` of 0 means no separator, which is how the first number of the line is written.
    const auto write = [&line](int number, char before) {
        if (before != 0) line.push_back(before);
        line.push_back(static_cast<char>('0' + number / 10));
        line.push_back(static_cast<char>('0' + number % 10));
    };
    for (int i = 0; i < Shape::kFrontPicks; ++i) {
        // Steps of three give 2, 5, 8 and so on: ascending and without repeats, so a swapped slot
        // shows up as a wrong value.
        front[static_cast<size_t>(i)] = static_cast<std::int8_t>(3 * i + 2);
        write(front[static_cast<size_t>(i)], i == 0 ? 0 : ' ');
    }
    for (int j = 0; j < Shape::kBackPicks; ++j) {
        // The back numbers start at 4, a value no front number takes here, so front and back bytes
        // cannot be confused at that slot.
        back[static_cast<size_t>(j)] = static_cast<std::int8_t>(j + 4);
        write(back[static_cast<size_t>(j)], j == 0 ? '|' : ' ');
    }
    const Ticket ticket = MakeTicket<Shape>(front, back);
    EXPECT_EQ(FrontOf<Shape>(ticket), front);
    EXPECT_EQ(BackOf<Shape>(ticket), back);
    const std::optional<Ticket> read = ParseDrawLine(line, GameOfShape<Shape>());
    // Stops the test before the optional is read below; the line is printed because it is the
    // input that failed to parse.
    ASSERT_TRUE(read) << line;
    EXPECT_EQ(*read, ticket) << line;
    // Copying the record into plain bytes tests FrontSlot and BackSlot as byte offsets,
    // independent of the accessors checked above.
    unsigned char bytes[sizeof(Ticket)];
    std::memcpy(bytes, &ticket, sizeof bytes);
    for (int i = 0; i < Shape::kFrontPicks; ++i) EXPECT_EQ(bytes[FrontSlot<Shape>(i)], front[static_cast<size_t>(i)]);
    for (int j = 0; j < Shape::kBackPicks; ++j) EXPECT_EQ(bytes[BackSlot<Shape>(j)], back[static_cast<size_t>(j)]);
}

// ---- Expansion ----

using Numbers = std::vector<int>;

// Every `picks`-set of 1..pool in ascending order (sets listed ascending) that
// holds every banker and only chosen numbers.
std::vector<Numbers> BruteZone(int pool, int picks, const Numbers& chosen, const Numbers& bankers) {
    // Walks every ascending set of the pool and tests it only when it is full. Nothing is pruned,
    // so the listing owes nothing to the expansion's own logic; the price is 324632 full sets for
    // five of 35 in each call.
    std::vector<Numbers> sets;
    Numbers set;
    // A lambda cannot name itself, so it receives itself as `self`; the explicit void return type
    // is needed for the recursive call to compile.
    const auto walk = [&](auto&& self, int from) -> void {
        if (static_cast<int>(set.size()) == picks) {
            const auto in = [&](int n) { return std::find(set.begin(), set.end(), n) != set.end(); };
            // The set must contain each banker, and each of its numbers must occur among the
            // chosen numbers or the bankers. The sum of the two counts serves as a truth value:
            // zero rejects the number.
            if (std::all_of(bankers.begin(), bankers.end(), in) && std::all_of(set.begin(), set.end(), [&](int n) {
                    return std::count(chosen.begin(), chosen.end(), n) + std::count(bankers.begin(), bankers.end(), n);
                }))
                sets.push_back(set);
            return;
        }
        for (int n = from; n <= pool; ++n) {
            set.push_back(n);
            // Going on from n + 1 keeps the set ascending and free of repeats. With pool 3 and two
            // picks the order is 1 2, 1 3, 2 3.
            self(self, n + 1);
            set.pop_back();
        }
    };
    walk(walk, 1);
    return sets;
}

// A random selection: `count` numbers of 1..pool, `banked` of them bankers.
void RandomZone(std::mt19937& random, std::span<BallState> states, int count, int banked) {
    // Shuffles the zero-based indexes and gives states to the first `count` of them, the bankers
    // first. `count` may not exceed the number of states; the callers reach at most 14 of 35 and 9
    // of 12.
    std::vector<int> numbers(states.size());
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i);
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::fill(states.begin(), states.end(), BallState::Unselected);
    for (int i = 0; i < count; ++i)
        states[static_cast<size_t>(numbers[static_cast<size_t>(i)])] =
            i < banked ? BallState::Banker : BallState::Selected;
}

// The compound keeps its numbers in arrays with a separate count, so only the first `count`
// entries are taken.
Numbers Listed(std::span<const int> numbers, int count) { return Numbers(numbers.begin(), numbers.begin() + count); }

// Compares count, cost, order and content of the expansion with a brute-force listing, including
// rounds with too few numbers for a ticket, where both sides must give zero.
TEST(DltExpansion, RandomCompoundsWithBankersMatchBruteForce) {
    std::mt19937 random(38);
    // Room for any round below: nine fronts and seven backs without bankers give 126 * 21 = 2646
    // tickets. The whole pool at the end does not fit.
    TicketStore list(200'000);
    std::vector<std::uint64_t> fronts, backs;
    int expanded = 0;
    for (int round = 0; round < 120; ++round) {
        DltFrontStates frontStates{};
        DltBackStates backStates{};
        const int frontBankers = static_cast<int>(random() % 6);  // 5: one beyond the limit
        const int backBankers = static_cast<int>(random() % 3);   // 2: one beyond the limit
        RandomZone(random, frontStates, frontBankers + static_cast<int>(random() % 10), frontBankers);
        RandomZone(random, backStates, backBankers + static_cast<int>(random() % 8), backBankers);
        const DltCompound compound = MakeDltCompound(frontStates, backStates);
        // A surplus banker does not raise the count: five front bankers are held at four, two back
        // bankers at one.
        ASSERT_EQ(compound.frontBankerCount, std::min(frontBankers, 4));
        ASSERT_EQ(compound.backBankerCount, std::min(backBankers, 1));

        // The listing takes its numbers from the compound and not from the states, so it follows
        // whatever the compound did with a surplus banker.
        const std::vector<Numbers> frontSets = BruteZone(35, 5, Listed(compound.front, compound.frontCount),
                                                         Listed(compound.frontBankers, compound.frontBankerCount));
        const std::vector<Numbers> backSets = BruteZone(12, 2, Listed(compound.back, compound.backCount),
                                                        Listed(compound.backBankers, compound.backBankerCount));
        // The back pairs vary fastest: all pairs of the first front come before the second front.
        // The comparison below is by position, so this order is part of what is tested.
        std::vector<Ticket> expected;
        for (const Numbers& f : frontSets)
            for (const Numbers& b : backSets) {
                FrontNumbers<DltShape> front{};
                for (int i = 0; i < 5; ++i)
                    front[static_cast<size_t>(i)] = static_cast<std::int8_t>(f[static_cast<size_t>(i)]);
                expected.push_back(
                    MakeTicket<DltShape>(front, {static_cast<std::int8_t>(b[0]), static_cast<std::int8_t>(b[1])}));
            }
        const auto count = static_cast<int>(expected.size());
        ASSERT_EQ(DltTicketCount(compound), count) << "round " << round;
        // A ticket costs 2, or 3 with the additional stake: 10 tickets cost 20 or 30.
        EXPECT_EQ(DltCost(compound, false), 2 * count);
        EXPECT_EQ(DltCost(compound, true), 3 * count);
        ASSERT_EQ(ExpandDltCompound(compound, list, fronts, backs), count);
        // Needed before the comparison, which reads as many records from the list as `expected`
        // holds.
        ASSERT_EQ(list.length(), count);
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), list.data())) << "round " << round;
        // Counts the rounds that had tickets, so that the test cannot pass on empty lists alone.
        expanded += count > 0;
    }
    EXPECT_GT(expanded, 60);  // most rounds have tickets

    // Beyond the list's room: nothing is written.
    DltFrontStates all{};
    DltBackStates backs12{};
    all.fill(BallState::Selected);
    backs12.fill(BallState::Selected);
    const DltCompound whole = MakeDltCompound(all, backs12);
    // The count is still exact when the list is too small: 324632 fronts times 66 back pairs is
    // 21425712, against room for 200000.
    EXPECT_EQ(DltTicketCount(whole), 324'632LL * 66);
    EXPECT_EQ(ExpandDltCompound(whole, list, fronts, backs), 0);
    // Whatever the last round left in the list is gone as well: a refused expansion ends with
    // length zero.
    EXPECT_EQ(list.length(), 0);
}

// ---- Filter ----

// The plain judge: every enabled item's value against its entry, failures
// counted up to the tolerance. Returns the item that removes the ticket, -1
// when it passes, -2 when it is no 大乐透 ticket.
int PlainVerdict(const DltConditionFilter& filter, const Ticket& ticket) {
    // Works on sorted copies, so the stored order of the ticket has no influence. After sorting,
    // equal numbers are neighbours and the two ends are enough for the range check.
    FrontNumbers<DltShape> front = FrontOf<DltShape>(ticket);
    BackNumbers<DltShape> back = BackOf<DltShape>(ticket);
    std::sort(front.begin(), front.end());
    std::sort(back.begin(), back.end());
    if (std::adjacent_find(front.begin(), front.end()) != front.end() || front[0] < 1 || front[4] > 35 ||
        back[0] == back[1] || back[0] < 1 || back[1] > 12)
        return -2;
    const ConditionValues values = ComputeFrontConditions<DltShape>(front, filter.previous);
    const BackConditionValues backValues = ComputeBackConditions(back);
    int failed = 0;
    for (int k = 0; k < kDltConditionItemCount; ++k) {
        const ConditionFilter::Entry& entry = filter.entries[static_cast<size_t>(k)];
        if (!entry.enabled) continue;
        // Without a previous draw, an item that needs one is passed over and does not count as a
        // failure.
        if (k < kConditionCount && Info(KindAt(k)).needsPrevious && filter.previous == kNoPreviousDraw) continue;
        const int value =
            k < kConditionCount ? values[static_cast<size_t>(k)] : backValues[static_cast<size_t>(k - kConditionCount)];
        // The comparison uses the count before this failure. With tolerance 1 the first failure
        // gives 0 == 1 and goes on, the second gives 1 == 1 and returns its item. A ticket is thus
        // charged to the failure that exceeds the tolerance, not to its first one.
        if (!entry.Admits(value) && failed++ == filter.tolerance) return k;
    }
    // Groups come after all items and share the same failure count, so an earlier failed item can
    // use up the tolerance. Only front numbers are counted, with bit n standing for number n.
    for (size_t g = 0; g < filter.groups.size(); ++g) {
        const NumberGroup& group = filter.groups[g];
        const auto held = std::count_if(front.begin(), front.end(), [&](int n) { return (group.reds >> n & 1) != 0; });
        if (!group.Admits(static_cast<int>(held)) && failed++ == filter.tolerance)
            return DltGroupItem(static_cast<int>(g));
    }
    return -1;
}

// A random entry over the domain: wide bounds (now and then crossed) or a set
// of most values, so that a filter of several entries keeps some tickets.
ConditionFilter::Entry RandomEntry(std::mt19937& random, const std::vector<int>& domain) {
    ConditionFilter::Entry entry;
    entry.enabled = true;
    // With seven values half is 4: the lower bound comes from indexes 0 to 3 and the upper from 3
    // to 6. With an even size the two ranges overlap by more, so bounds can cross even without the
    // swap. The domain must not be empty.
    const size_t half = domain.size() / 2 + 1;
    if (random() % 4 == 0) {
        entry.useAllowed = true;
        // Each value stays with a chance of three in four. The set can come out empty, and then no
        // value is listed for the entry.
        for (int value : domain)
            if (random() % 4 != 0) entry.allowed.push_back(value);
    } else {
        entry.lower = domain[random() % half];
        entry.upper = domain[domain.size() - 1 - random() % half];
        if (random() % 10 == 0) std::swap(entry.lower, entry.upper);
    }
    return entry;
}

std::vector<int> DomainValues(int k) {
    std::vector<int> values;
    // The zone ratios are codes with gaps between them, so they are read from the table instead of
    // being counted from minimum to maximum.
    if (k == Index(ConditionKind::ZoneRatio)) {
        const auto& codes = FrontRules<DltShape>::kZoneRatioCodes;
        return {codes.begin(), codes.end()};
    }
    // Items below kConditionCount are front conditions; the later ones are back conditions,
    // numbered from zero in their own table.
    const ConditionDomain& domain = k < kConditionCount
                                        ? FrontConditionDomains<DltShape>()[static_cast<size_t>(k)]
                                        : DltBackConditionTable()[static_cast<size_t>(k - kConditionCount)].domain;
    for (int v = domain.minValue; v <= domain.maxValue; ++v) values.push_back(v);
    return values;
}

// The first five of a shuffled 1 to 35 are distinct front numbers. About one ticket in eight is
// then spoiled, so that the count of records that are no ticket is tested too.
Ticket RandomTicket(std::mt19937& random) {
    std::array<int, 35> fronts{};
    for (int i = 0; i < 35; ++i) fronts[static_cast<size_t>(i)] = i + 1;
    std::shuffle(fronts.begin(), fronts.end(), random);  // any order: the conditions are order-free
    Ticket ticket;
    for (int i = 0; i < 5; ++i)
        SlotOf(ticket, FrontSlot<DltShape>(i)) = static_cast<std::int8_t>(fronts[static_cast<size_t>(i)]);
    const int back = 1 + static_cast<int>(random() % 12);
    SlotOf(ticket, BackSlot<DltShape>(0)) = static_cast<std::int8_t>(back);
    // The offset runs from 0 to 10, and only 11 would lead back to the first number, so the two
    // differ. From 12, offset 0 gives 1 and offset 10 gives 11.
    SlotOf(ticket, BackSlot<DltShape>(1)) = static_cast<std::int8_t>(1 + (back + static_cast<int>(random() % 11)) % 12);
    switch (random() % 40) {  // now and then no ticket
        case 0: SlotOf(ticket, FrontSlot<DltShape>(2)) = SlotOf(ticket, FrontSlot<DltShape>(0)); break;
        case 1: SlotOf(ticket, FrontSlot<DltShape>(4)) = 36; break;
        case 2: SlotOf(ticket, BackSlot<DltShape>(1)) = SlotOf(ticket, BackSlot<DltShape>(0)); break;
        case 3: SlotOf(ticket, BackSlot<DltShape>(0)) = 13; break;
        case 4: SlotOf(ticket, FrontSlot<DltShape>(1)) = 0; break;
        default: break;
    }
    return ticket;
}

// Runs 40 filters over two lists and checks the kept tickets, their order and the funnel against
// PlainVerdict. The first round takes the default filter, the others random entries.
TEST(DltFilter, ListsAndFunnelsMatchThePlainJudge) {
    std::mt19937 random(5035);
    // An expansion (neighbours share their fronts) and a shuffled list.
    DltFrontStates frontStates{};
    DltBackStates backStates{};
    for (int n : {1, 4, 7, 9, 12, 15, 18, 22, 26, 29, 33, 35})
        frontStates[static_cast<size_t>(n - 1)] = BallState::Selected;
    for (int n : {2, 5, 8, 11, 12}) backStates[static_cast<size_t>(n - 1)] = BallState::Selected;
    TicketStore expansion(20'000), shuffled(20'000), out(20'000);
    std::vector<std::uint64_t> fronts, backs;
    // Twelve fronts give 792 sets of five and five backs give 10 pairs, so each run of 10 records
    // shares one front.
    ASSERT_EQ(ExpandDltCompound(MakeDltCompound(frontStates, backStates), expansion, fronts, backs), 792 * 10);
    shuffled.set_length(6000);
    for (int i = 0; i < shuffled.length(); ++i) shuffled.data()[i] = RandomTicket(random);

    for (int round = 0; round < 40; ++round) {
        DltConditionFilter filter = round == 0 ? DefaultDltFilter() : DltConditionFilter{};
        if (round > 0)
            for (int item = 0, items = 2 + static_cast<int>(random() % 8); item < items; ++item) {
                // The same item may be drawn twice; the later entry then replaces the earlier one.
                const int k = static_cast<int>(random() % kDltConditionItemCount);
                filter.entries[static_cast<size_t>(k)] = RandomEntry(random, DomainValues(k));
            }
        // Tolerances 0 to 3 take turns.
        filter.tolerance = round % 4;
        // Number groups over the front numbers, now and then.
        for (int g = 0, groups = round % 3 == 1 ? 1 + static_cast<int>(random() % 6) : 0; g < groups; ++g) {
            NumberGroup group;
            group.reds = 0;
            for (int n = 1; n <= 35; ++n)
                if (random() % 4 == 0) group.reds |= std::uint64_t{1} << n;
            group.least = static_cast<int>(random() % 3);
            group.most = group.least + static_cast<int>(random() % 4);
            filter.groups.push_back(group);
        }
        if (random() % 3 != 0) {
            const Ticket draw = RandomTicket(random);
            // The mask keeps the shift within 64 bits. A spoiled draw can hold a 0, whose bit is
            // cleared below because it is no number.
            for (int i = 0; i < 5; ++i)
                filter.previous |= std::uint64_t{1} << (SlotOf(draw, FrontSlot<DltShape>(i)) & 63);
            filter.previous &= ~std::uint64_t{1};
        }
        // One filter object serves both lists and all calls of the round, so anything it carried
        // over from one pass to the next would show up as a difference.
        DltTicketFilter judge(filter);
        for (const TicketStore* source : {&expansion, &shuffled}) {
            std::vector<Ticket> kept;
            DltFilterFunnel expected;
            expected.sourceCount = source->length();
            expected.tolerance = filter.tolerance;
            for (const Ticket& ticket : source->tickets()) {
                // Each ticket lands in exactly one place: kept, no ticket, or removed by one item.
                const int verdict = PlainVerdict(filter, ticket);
                if (verdict == -1) kept.push_back(ticket);
                if (verdict == -2) ++expected.notATicket;
                if (verdict >= 0) ++expected.removed[static_cast<size_t>(verdict)];
            }
            expected.keptCount = static_cast<int>(kept.size());
            DltFilterFunnel funnel;
            ASSERT_EQ(judge.Filter(*source, out, &funnel), expected.keptCount) << "round " << round;
            ASSERT_TRUE(std::equal(kept.begin(), kept.end(), out.data())) << "round " << round;
            EXPECT_EQ(funnel.sourceCount, expected.sourceCount);
            EXPECT_EQ(funnel.keptCount, expected.keptCount);
            EXPECT_EQ(funnel.notATicket, expected.notATicket);
            EXPECT_EQ(funnel.removed, expected.removed) << "round " << round;
            EXPECT_EQ(judge.Filter(*source, out), expected.keptCount);  // without the funnel
            // Only the expansion has the blocks of 10 records with a common front that
            // FilterExpansion is given; the shuffled list has no such runs.
            if (source != &expansion) continue;
            // Block by block: the same list and funnel.
            ASSERT_EQ(judge.FilterExpansion(*source, 10, out, &funnel), expected.keptCount) << "round " << round;
            ASSERT_TRUE(std::equal(kept.begin(), kept.end(), out.data())) << "round " << round;
            EXPECT_EQ(funnel.removed, expected.removed) << "round " << round;
            EXPECT_EQ(funnel.keptCount, expected.keptCount);
        }
    }
}

}  // namespace
}  // namespace mirelk
