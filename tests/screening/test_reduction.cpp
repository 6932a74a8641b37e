// Wheel reduction through the engine: rows, coverage rates, bankers, blues,
// ratios, relabelling, and the guarantee of the tickets it gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <vector>

#include "engine_helpers.h"
#include "screening/screening_texts.h"

namespace mirelk {
namespace {

namespace texts = screening_texts;
using test::BankReds;
using test::MakeTicket;
using test::RedMask;
using test::SelectBlues;
using test::SelectRedRange;
using test::SelectReds;

// Gives one bit mask per subset, bit r standing for red number r, in lexicographic order of
// positions. size must not exceed reds.size(), since the starting positions 0..size-1 are used as
// indexes at once. Seven reds with size 6 give 7 masks.
std::vector<unsigned long long> Subsets(const std::vector<int>& reds, int size) {
    std::vector<unsigned long long> out;
    const int n = static_cast<int>(reds.size());
    std::vector<int> pos(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) pos[static_cast<size_t>(i)] = i;
    while (true) {
        unsigned long long mask = 0;
        for (int p : pos) mask |= 1ull << reds[static_cast<size_t>(p)];
        out.push_back(mask);
        // Looks from the right for a position that can still move; slot i can go no higher than n
        // - size + i. With n = 7 and size 6, slot 5 stops at 6 and slot 4 at 5.
        int i = size - 1;
        while (i >= 0 && pos[static_cast<size_t>(i)] == n - size + i) --i;
        // Each slot is at its ceiling, so the mask just pushed was the last subset.
        if (i < 0) break;
        ++pos[static_cast<size_t>(i)];
        // The slots after the moved one restart right behind it, the smallest ascending tail;
        // otherwise subsets would be skipped. With n = 7, {0,1,2,3,4,6} is followed by
        // {0,1,2,3,5,6}.
        for (int j = i + 1; j < size; ++j) pos[static_cast<size_t>(j)] = pos[static_cast<size_t>(j - 1)] + 1;
    }
    return out;
}

// Checks every drawn subset of the guarantee's size against the tickets.
void ExpectGuaranteeKept(WheelGuarantee g, const std::vector<int>& reds, std::span<const Ticket> tickets) {
    // size is how many reds are drawn and need how many of them one ticket must hold: 6 and 5 for
    // Hit6Keep5, 5 and 5 for Hit5Keep5, 5 and 4 for Hit5Keep4.
    const int size = g == WheelGuarantee::Hit6Keep5 ? 6 : 5;
    const int need = g == WheelGuarantee::Hit5Keep4 ? 4 : 5;
    std::vector<unsigned long long> masks;
    for (const Ticket& t : tickets) masks.push_back(RedMask(t));
    // Misses are summed and checked once at the end, so a broken guarantee gives one message with
    // the number of uncovered draws instead of one failure per draw.
    int uncovered = 0;
    for (unsigned long long drawn : Subsets(reds, size)) {
        const bool hit = std::any_of(masks.begin(), masks.end(),
                                     [&](unsigned long long m) { return std::popcount(m & drawn) >= need; });
        uncovered += hit ? 0 : 1;
    }
    EXPECT_EQ(uncovered, 0) << "guarantee " << static_cast<int>(g) << ", n = " << reds.size();
}

// A left click toggles, so a number listed twice in reds would end up unselected again.
void Choose(ScreeningEngine& engine, const std::vector<int>& reds) {
    for (int r : reds) engine.RedLeftClick(r);
}

// n chosen reds spread over 1..33, so positions and numbers differ.
std::vector<int> SpreadReds(int n) {
    // The multiplication comes before the integer division, which spreads the numbers: n = 8 gives
    // 1, 5, 9, 13, 17, 21, 25, 29. Up to n = 33 the result ascends strictly, as the binary
    // searches on it require.
    std::vector<int> reds;
    for (int i = 0; i < n; ++i) reds.push_back(1 + i * kRedMax / n);
    return reds;
}

// Seven reds and one blue expand to 7 tickets, so one remaining row is 1/7, or 14.29%. That row
// suffices because another six out of seven reds differs from it in one number only.
TEST(Reduction, SevenRedsOneBlueAtFullCoverage) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 7);
    const auto out = engine.BlueClick(1);
    EXPECT_EQ(*out.reductionLabel, "缩水后注数:1  缩水比例:14.29");
    EXPECT_EQ(test::ToVector(engine.lists().reduction.tickets()),
              std::vector<Ticket>{MakeTicket({1, 2, 3, 4, 5, 6}, 1)});
}

// Six rows times two blues make 12 tickets. The blues alternate inside each row here, whereas the
// expanded list runs through all combinations for one blue before the next.
TEST(Reduction, ProductGivesEachRowOncePerBlue) {
    ScreeningEngine engine(1);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    SelectRedRange(engine, 1, 7);
    SelectBlues(engine, {1, 2});
    const auto tickets = test::ToVector(engine.lists().reduction.tickets());
    ASSERT_EQ(tickets.size(), 12u);
    std::set<unsigned long long> rows;
    // Walks the tickets in pairs that share a row; the size asserted above keeps i + 1 in range.
    for (size_t i = 0; i < tickets.size(); i += 2) {
        EXPECT_EQ(tickets[i].reds, tickets[i + 1].reds);
        EXPECT_EQ(tickets[i].blue, 1);
        EXPECT_EQ(tickets[i + 1].blue, 2);
        rows.insert(RedMask(tickets[i]));
    }
    // Every six of the seven except 2..7.
    EXPECT_EQ(rows.size(), 6u);
    // This six leaves out 1, and the others leave out one of 2..7. A drawn five misses two of the
    // seven numbers, and at least one of these is not 1, so the row without that number holds the
    // whole five.
    EXPECT_EQ(rows.count(RedMask(MakeTicket({2, 3, 4, 5, 6, 7}, 1))), 0u);
}

// A rate other than 0 shortens the reduction by cutting rows from its end. The engine built
// without a rate callback supplies the full list that each case is compared with.
TEST(Reduction, CoverageRatesUseLeadingRows) {
    struct Case {
        WheelGuarantee g;
        int n, perCover, rows;
    };
    const Case cases[] = {
        {WheelGuarantee::Hit6Keep5, 10, 0, 15},     {WheelGuarantee::Hit6Keep5, 10, 1, 10},
        {WheelGuarantee::Hit6Keep5, 10, 5, 4},      {WheelGuarantee::Hit5Keep4, 8, 5, 1},
        {WheelGuarantee::Hit5Keep5, 25, 0, 11'302}, {WheelGuarantee::Hit5Keep5, 25, 2, 5'086},
    };
    for (const auto& c : cases) {
        ScreeningEngine full(1);
        full.SetGuarantee(c.g);
        SelectRedRange(full, 1, c.n);
        full.BlueClick(1);

        ScreeningEngine engine(1, [&c] { return c.perCover; });
        engine.SetGuarantee(c.g);
        SelectRedRange(engine, 1, c.n);
        const auto out = engine.BlueClick(1);
        EXPECT_EQ(engine.reducedCount(), c.rows) << "n " << c.n << " rate " << c.perCover;
        EXPECT_EQ(*out.reductionLabel, texts::ReductionLabel(c.rows, engine.expandedCount()));
        const auto all = full.lists().reduction.tickets();
        const auto lead = engine.lists().reduction.tickets();
        // The three-iterator form of equal reads as many tickets as lead has, which makes this a
        // prefix test: at rate 1, the 10 tickets must match the first 10 of the full 15.
        EXPECT_TRUE(std::equal(lead.begin(), lead.end(), all.begin()));
    }
}

TEST(Reduction, LargestReductionTimesSixteenBlues) {
    ScreeningEngine engine(1);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    SelectRedRange(engine, 1, 25);
    test::SelectBlueRange(engine, 1, 16);
    // 11'302 rows times 16 blues.
    EXPECT_EQ(engine.reducedCount(), 180'832);
    EXPECT_EQ(engine.lists().reduction.tickets().front(), MakeTicket({1, 2, 3, 4, 5, 6}, 1));
}

// Both modes give one ticket per row, so ten reds stay at 15 tickets with three blues, where the
// product would give 45.
TEST(Reduction, SequentialAndRandomBlues) {
    ScreeningEngine engine(5);
    engine.SetExpansionMode(ExpansionMode::Sequential);
    SelectRedRange(engine, 1, 10);
    SelectBlues(engine, {2, 7, 9});
    const auto tickets = engine.lists().reduction.tickets();
    ASSERT_EQ(tickets.size(), 15u);
    const int blues[] = {2, 7, 9};
    for (size_t i = 0; i < tickets.size(); ++i) EXPECT_EQ(tickets[i].blue, blues[i % 3]);

    engine.SetExpansionMode(ExpansionMode::Random);
    std::set<int> seen;
    // The list is fetched anew because the mode change has rebuilt it. A blue may be missing from
    // 15 random draws, so the check is only that no unchosen blue appears; includes needs both
    // ranges ascending.
    for (const Ticket& t : engine.lists().reduction.tickets()) seen.insert(t.blue);
    EXPECT_EQ(engine.reducedCount(), 15);
    EXPECT_TRUE(std::includes(std::begin(blues), std::end(blues), seen.begin(), seen.end()));
}

// Bankers take the first table positions and the normal reds follow in ascending order, so 3 and
// 30 are positions 1 and 2, and 1, 2, 4, 5, 6, 7 are 3 to 8. Rows lacking position 1 or 2 drop
// out.
TEST(Reduction, WithBankersKeepsRowsHoldingTheBankerPositions) {
    ScreeningEngine engine(1);
    BankReds(engine, {3, 30});
    SelectReds(engine, {1, 2, 4, 5, 6, 7});
    engine.BlueClick(1);
    engine.SetReductionMode(ReductionMode::WithBankers);
    const std::vector<Ticket> expected = {MakeTicket({3, 30, 1, 2, 4, 5}, 1), MakeTicket({3, 30, 1, 2, 6, 7}, 1),
                                          MakeTicket({3, 30, 4, 5, 6, 7}, 1)};
    EXPECT_EQ(test::ToVector(engine.lists().reduction.tickets()), expected);
    // The reduction is already computed, but row texts come from the shown list, which stays empty
    // until DefaultReduction puts the reduction there.
    EXPECT_EQ(engine.RowTicketText(0), "");  // nothing shown yet
    engine.DefaultReduction();
    EXPECT_EQ(engine.RowTicketText(0), "03 30 01 02 04 05|01");
}

// Six bankers fill positions 1 to 6, and a six-number row can hold all of them only if it is
// exactly that row. The nine normal reds never appear, and two blues make two tickets.
TEST(Reduction, WithSixBankersOnlyTheFirstRowQualifies) {
    ScreeningEngine engine(1);
    engine.SetReductionMode(ReductionMode::WithBankers);
    BankReds(engine, {2, 4, 6, 8, 10, 12});
    SelectRedRange(engine, 20, 28);
    SelectBlues(engine, {5, 6});
    const std::vector<Ticket> expected = {MakeTicket({2, 4, 6, 8, 10, 12}, 5), MakeTicket({2, 4, 6, 8, 10, 12}, 6)};
    EXPECT_EQ(test::ToVector(engine.lists().reduction.tickets()), expected);
}

// The expansion fixes the five bankers and adds one of seven reds, giving 7 tickets, while the
// standard reduction wheels all twelve reds. The label divides the second count by the first.
TEST(Reduction, StandardIgnoresBankersSoTheRatioMayPassAHundred) {
    ScreeningEngine engine(1);
    BankReds(engine, {1, 2, 3, 4, 5});
    SelectRedRange(engine, 6, 12);
    const auto out = engine.BlueClick(1);
    EXPECT_EQ(engine.expandedCount(), 7);
    EXPECT_GT(engine.reducedCount(), 7);
    EXPECT_EQ(*out.reductionLabel, texts::ReductionLabel(engine.reducedCount(), 7));
    EXPECT_GT(engine.reducedCount() * 100.0 / 7, 100.0);
}

TEST(Reduction, EveryReductionResetsTheWaterChoice) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 8);
    engine.BlueClick(1);
    engine.WaterChoiceClosed(WaterBox::First, 30);
    engine.WaterChoiceClosed(WaterBox::Second, 31);
    // A new guarantee reduces again at once, and the outcome carries the cleared positions and
    // label so that the page can follow the engine.
    const auto out = engine.SetGuarantee(WheelGuarantee::Hit5Keep4);
    EXPECT_EQ(out.water1Position, 0);
    EXPECT_EQ(out.water2Position, 0);
    EXPECT_EQ(out.waterLabel, "");
    EXPECT_EQ(engine.waterPosition(WaterBox::First), 0);
    EXPECT_EQ(engine.waterCount(), engine.reducedCount());
}

TEST(Reduction, ShownReductionFollowsSelectionChanges) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 9);
    engine.BlueClick(1);
    auto out = engine.DefaultReduction();
    EXPECT_EQ(engine.shownList(), ShownList::Reduction);
    EXPECT_EQ(out.resultItemCount, engine.reducedCount());
    // With the reduction on show, a click that changes the selection must also report the new row
    // count, or the page would keep the old list length.
    out = engine.RedLeftClick(10);
    ASSERT_TRUE(out.resultItemCount);
    EXPECT_EQ(*out.resultItemCount, engine.reducedCount());
    out = engine.BlueClick(1);  // no blue left: the reduction is gone
    EXPECT_EQ(out.resultItemCount, 0);
}

TEST(Reduction, DefaultReductionChecksTheSelection) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 5);
    engine.BlueClick(1);
    EXPECT_EQ(*engine.DefaultReduction().status, texts::kTooFewBalls);
    EXPECT_EQ(engine.shownList(), ShownList::None);
}

// Each parameter pairs a guarantee with the number of chosen reds.
class GuaranteeTest : public ::testing::TestWithParam<std::tuple<WheelGuarantee, int>> {};

TEST_P(GuaranteeTest, TicketsKeepTheGuaranteeBeforeAndAfterRelabelling) {
    const auto [g, n] = GetParam();
    ScreeningEngine engine(static_cast<std::uint64_t>(n));
    engine.SetGuarantee(g);
    const std::vector<int> reds = SpreadReds(n);
    Choose(engine, reds);
    engine.BlueClick(4);
    // With one blue there is one ticket per row, so the count must equal that of the table.
    ASSERT_EQ(engine.reducedCount(), WheelRowCount(g, n));
    ExpectGuaranteeKept(g, reds, engine.lists().reduction.tickets());

    const auto out = engine.ShuffleReduction();
    EXPECT_EQ(out.resultItemCount, WheelRowCount(g, n));
    const auto shuffled = engine.lists().reduction.tickets();
    for (const Ticket& t : shuffled) {
        EXPECT_TRUE(std::is_sorted(t.reds.begin(), t.reds.end()));
        for (auto r : t.reds) EXPECT_TRUE(std::binary_search(reds.begin(), reds.end(), r));
    }
    // Relabelling only permutes the chosen reds, so each possible draw corresponds to another draw
    // of the same size that was covered before. The guarantee therefore has to survive the
    // shuffle.
    ExpectGuaranteeKept(g, reds, shuffled);
}

INSTANTIATE_TEST_SUITE_P(
    Wheels, GuaranteeTest,
    ::testing::Values(std::tuple{WheelGuarantee::Hit6Keep5, 8}, std::tuple{WheelGuarantee::Hit6Keep5, 13},
                      std::tuple{WheelGuarantee::Hit6Keep5, 18}, std::tuple{WheelGuarantee::Hit5Keep5, 7},
                      std::tuple{WheelGuarantee::Hit5Keep5, 12}, std::tuple{WheelGuarantee::Hit5Keep5, 16},
                      std::tuple{WheelGuarantee::Hit5Keep4, 9}, std::tuple{WheelGuarantee::Hit5Keep4, 15},
                      std::tuple{WheelGuarantee::Hit5Keep4, 21}),
    [](const ::testing::TestParamInfo<GuaranteeTest::ParamType>& test) {
        // GoogleTest wants unique names of letters, digits and underscores, so the guarantee goes
        // in as its number. A pair listed twice would clash.
        return "guarantee" + std::to_string(static_cast<int>(std::get<0>(test.param))) + "_n" +
               std::to_string(std::get<1>(test.param));
    });

TEST(Shuffle, RelabellingIsAPermutationOfTheChosenReds) {
    ScreeningEngine engine(3);
    const std::vector<int> reds = {2, 5, 9, 11, 17, 23, 28, 31, 33};
    Choose(engine, reds);
    engine.BlueClick(1);
    engine.ShuffleReduction();
    const RelabelMap& map = engine.relabelling();
    std::vector<int> images;
    // The map is indexed by red number. If the sorted images equal the chosen reds, no two reds
    // share an image and none leaves the selection.
    for (int r : reds) images.push_back(map[static_cast<size_t>(r)]);
    std::sort(images.begin(), images.end());
    EXPECT_EQ(images, reds);
    for (int v = 1; v <= kRedMax; ++v) {
        if (!std::binary_search(reds.begin(), reds.end(), v)) {
            EXPECT_EQ(map[static_cast<size_t>(v)], v);
        }
    }
}

TEST(Shuffle, WithBankersKeepsBankersInFrontAndTheRestAscending) {
    ScreeningEngine engine(9);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    BankReds(engine, {30, 4});
    SelectReds(engine, {1, 2, 6, 8, 13, 15, 19, 22, 27, 33});
    engine.BlueClick(1);
    engine.SetReductionMode(ReductionMode::WithBankers);
    const int before = engine.reducedCount();
    ASSERT_GT(before, 0);
    for (int round = 0; round < 5; ++round) {
        engine.ShuffleReduction();
        EXPECT_EQ(engine.reducedCount(), before);
        std::set<unsigned long long> distinct;
        for (const Ticket& t : engine.lists().reduction.tickets()) {
            // The bankers were clicked as 30, then 4, yet stand ascending at the front of every
            // ticket. The order check below starts after them, since 30 ahead of smaller numbers
            // would break it.
            EXPECT_EQ(t.reds[0], 4);
            EXPECT_EQ(t.reds[1], 30);
            EXPECT_TRUE(std::is_sorted(t.reds.begin() + 2, t.reds.end()));
            distinct.insert(RedMask(t));
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), before);  // a relabelling keeps rows apart
    }
}

// The unshuffled tickets are copied first because the shuffle replaces the list. ReduceByWheel
// must then drop the relabelling and not build on it.
TEST(Shuffle, NextReductionRestoresTableOrder) {
    ScreeningEngine engine(2);
    SelectRedRange(engine, 1, 12);
    engine.BlueClick(1);
    const auto plain = test::ToVector(engine.lists().reduction.tickets());
    engine.ShuffleReduction();
    engine.ReduceByWheel();
    EXPECT_EQ(test::ToVector(engine.lists().reduction.tickets()), plain);
}

}  // namespace
}  // namespace mirelk
