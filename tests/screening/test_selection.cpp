// Selection rules, counting, expansion orders and quick picks.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine_helpers.h"
#include "screening/expansion.h"
#include "screening/screening_texts.h"

namespace mirelk {
namespace {

namespace texts = screening_texts;
using test::BankReds;
using test::MakeTicket;
using test::SelectBlueRange;
using test::SelectBlues;
using test::SelectRedRange;
using test::SelectReds;

// A left click turns a banker back into a normal red, while a right click removes it; on a normal
// red the roles are reversed. Blues know no bankers and simply toggle.
TEST(BallClicks, StateTable) {
    struct Case {
        BallState before, left, right;
    };
    const Case cases[] = {
        {BallState::Unselected, BallState::Selected, BallState::Banker},
        {BallState::Selected, BallState::Unselected, BallState::Banker},
        {BallState::Banker, BallState::Selected, BallState::Unselected},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AfterRedLeftClick(c.before), c.left);
        EXPECT_EQ(AfterRedRightClick(c.before), c.right);
    }
    EXPECT_EQ(AfterBlueClick(BallState::Unselected), BallState::Selected);
    EXPECT_EQ(AfterBlueClick(BallState::Selected), BallState::Unselected);
}

// Clicks arrive out of order on purpose: normal reds, bankers and the merged list must each come
// out ascending, and the count position covers normal reds and bankers together.
TEST(BallClicks, SelectionListsAscendAndCountPositionsFollow) {
    ScreeningEngine engine(1);
    engine.RedLeftClick(30);
    engine.RedLeftClick(2);
    engine.RedRightClick(17);
    const auto out = engine.RedRightClick(4);
    EXPECT_TRUE(out.redBallsChanged);
    ASSERT_TRUE(out.redCountPosition);
    EXPECT_EQ(*out.redCountPosition, 4);
    const auto& s = engine.selection();
    EXPECT_EQ(s.normalCount, 2);
    EXPECT_EQ(s.bankerCount, 2);
    EXPECT_EQ(s.redCount, 4);
    EXPECT_EQ(s.normalReds[0], 2);
    EXPECT_EQ(s.normalReds[1], 30);
    EXPECT_EQ(s.bankers[0], 4);
    EXPECT_EQ(s.bankers[1], 17);
    // Only the first redCount entries of the array are meaningful, so just these four are
    // compared.
    EXPECT_EQ((std::vector<int>(s.allReds.begin(), s.allReds.begin() + 4)), (std::vector<int>{2, 4, 17, 30}));

    engine.BlueClick(9);
    const auto blueOut = engine.BlueClick(3);
    ASSERT_TRUE(blueOut.blueCountPosition);
    EXPECT_EQ(*blueOut.blueCountPosition, 2);
    EXPECT_EQ(engine.selection().blues[0], 3);
    EXPECT_EQ(engine.bluePickCount(), 2);
}

TEST(BallClicks, SeventhBankerIsRefusedAndLeftUnselected) {
    ScreeningEngine engine(1);
    BankReds(engine, {1, 2, 3, 4, 5, 6});
    // The refusal does not restore the earlier state: red 7 was Selected, yet ends Unselected, so
    // a refused right click also costs the normal red.
    engine.RedLeftClick(7);  // Selected, then right-clicked into a banker
    auto out = engine.RedRightClick(7);
    ASSERT_TRUE(out.status);
    EXPECT_EQ(*out.status, texts::kBankerLimit);
    EXPECT_EQ(engine.redState(7), BallState::Unselected);
    EXPECT_EQ(engine.selection().bankerCount, 6);

    out = engine.RedRightClick(8);  // from Unselected
    EXPECT_EQ(*out.status, texts::kBankerLimit);
    EXPECT_EQ(engine.redState(8), BallState::Unselected);

    // A banker clicked away makes room again.
    engine.RedRightClick(1);
    // The right click on banker 1 removed it, leaving five bankers, so red 8 now fits as the
    // sixth.
    out = engine.RedRightClick(8);
    EXPECT_FALSE(out.status);
    EXPECT_EQ(engine.redState(8), BallState::Banker);
}

TEST(Counting, CountsAndPrices) {
    EXPECT_EQ(Binomial(33, 6), 1'107'568);
    EXPECT_EQ(Binomial(25, 6), 177'100);
    // The edge values matter for counting: choosing 0 gives 1, as with six bankers, and choosing
    // more than there are gives 0.
    EXPECT_EQ(Binomial(5, 0), 1);
    EXPECT_EQ(Binomial(4, 5), 0);

    struct Case {
        int reds, bankers, blues;
        ExpansionMode mode;
        int expected;
    };
    // The expected count is Binomial(reds - bankers, 6 - bankers), multiplied by the blues in
    // Product mode only. So 7 reds with 2 bankers give Binomial(5, 4) = 5, and 16 reds with 6
    // bankers and 3 blues give 1 * 3.
    const Case cases[] = {
        {6, 0, 1, ExpansionMode::Product, 1},
        {25, 0, 16, ExpansionMode::Product, 2'833'600},
        {25, 0, 16, ExpansionMode::Sequential, 177'100},
        {25, 0, 16, ExpansionMode::Random, 177'100},
        {16, 6, 3, ExpansionMode::Product, 3},
        {7, 2, 1, ExpansionMode::Product, 5},
        {26, 0, 1, ExpansionMode::Product, 230'230},
        {33, 0, 16, ExpansionMode::Product, 17'721'088},
        {5, 0, 16, ExpansionMode::Product, 0},
        {10, 0, 0, ExpansionMode::Product, 0},
    };
    for (const auto& c : cases) {
        ScreeningEngine engine(1);
        engine.SetExpansionMode(c.mode);
        // The first c.bankers numbers are right-clicked into bankers and the others left-clicked
        // as normal reds.
        for (int r = 1; r <= c.reds; ++r) (r <= c.bankers ? engine.RedRightClick(r) : engine.RedLeftClick(r));
        ScreeningOutcome out;
        for (int b = 1; b <= c.blues; ++b) out = engine.BlueClick(b);
        // With no blue to click, out would still be blank, so the count is asked for directly.
        if (c.blues == 0) out = engine.CountTickets();
        EXPECT_EQ(engine.expandedCount(), c.expected) << c.reds << " reds, " << c.blues << " blues";
        ASSERT_TRUE(out.countLabel);
        // A count of zero shows an empty label, not a label with the figure 0.
        EXPECT_EQ(*out.countLabel, c.expected ? texts::CountLabel(c.expected) : "");
    }
}

TEST(Counting, LabelTexts) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 6);
    const auto out = engine.BlueClick(1);
    EXPECT_EQ(*out.countLabel, "共选择注数:1      资金:2");
    // The second figure is the price, two per ticket: 2'833'600 * 2 = 5'667'200.
    EXPECT_EQ(texts::CountLabel(2'833'600), "共选择注数:2833600      资金:5667200");
}

TEST(Counting, FallingBelowSixRedsEmptiesBothLabels) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 7);
    engine.BlueClick(1);
    EXPECT_GT(engine.reducedCount(), 0);
    const auto out = engine.RedLeftClick(7);  // back to 6: still countable
    EXPECT_NE(*out.countLabel, "");
    // Five reds cannot form a ticket. Both labels must be present but empty, so that the page
    // clears the old text instead of leaving it.
    const auto below = engine.RedLeftClick(6);
    EXPECT_EQ(*below.countLabel, "");
    EXPECT_EQ(*below.reductionLabel, "");
    EXPECT_EQ(engine.expandedCount(), 0);
    EXPECT_EQ(engine.reducedCount(), 0);
}

// Eight reds give 28 combinations, doubled by two blues in Product mode. Sequential gives each
// combination a single blue, and the count changes without another click.
TEST(Counting, NewExpansionModeRecountsAtOnce) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 8);
    SelectBlues(engine, {1, 2});
    EXPECT_EQ(engine.expandedCount(), 56);
    const auto out = engine.SetExpansionMode(ExpansionMode::Sequential);
    EXPECT_EQ(engine.expandedCount(), 28);
    EXPECT_EQ(*out.countLabel, texts::CountLabel(28));
}

TEST(Expansion, SixRedsOneBlue) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 6);
    engine.BlueClick(1);
    const auto out = engine.ExpandButton();
    EXPECT_FALSE(out.status);
    EXPECT_EQ(engine.shownList(), ShownList::Expansion);
    EXPECT_EQ(out.resultItemCount, 1);
    EXPECT_EQ(engine.RowNumberText(0), "1");
    EXPECT_EQ(engine.RowTicketText(0), "01 02 03 04 05 06|01");
    // A row past the end yields an empty text instead of failing; row numbers are shown from 1
    // although the index starts at 0.
    EXPECT_EQ(engine.RowTicketText(1), "");
}

// Both groups are sorted whatever the click order: bankers 5 and 20 lead each ticket, and the
// other four numbers run through the five normal reds, giving Binomial(5, 4) = 5 tickets.
TEST(Expansion, BankersFirstThenLexicographicCombinations) {
    ScreeningEngine engine(1);
    BankReds(engine, {20, 5});
    SelectReds(engine, {7, 1, 2, 3, 4});
    engine.BlueClick(1);
    engine.ExpandButton();
    const auto tickets = test::ToVector(engine.shownTickets());
    const std::vector<Ticket> expected = {MakeTicket({5, 20, 1, 2, 3, 4}, 1), MakeTicket({5, 20, 1, 2, 3, 7}, 1),
                                          MakeTicket({5, 20, 1, 2, 4, 7}, 1), MakeTicket({5, 20, 1, 3, 4, 7}, 1),
                                          MakeTicket({5, 20, 2, 3, 4, 7}, 1)};
    EXPECT_EQ(tickets, expected);
}

// The bankers fill all six places, so the ten normal reds play no part and the three tickets
// differ in the blue alone.
TEST(Expansion, SixBankersGiveOneCombinationPerBlue) {
    ScreeningEngine engine(1);
    BankReds(engine, {3, 9, 14, 20, 27, 33});
    SelectReds(engine, {1, 2, 4, 5, 6, 7, 8, 10, 11, 12});
    SelectBlues(engine, {2, 5, 16});
    EXPECT_EQ(engine.expandedCount(), 3);
    engine.ExpandButton();
    const auto tickets = test::ToVector(engine.shownTickets());
    ASSERT_EQ(tickets.size(), 3u);
    EXPECT_EQ(tickets[0], MakeTicket({3, 9, 14, 20, 27, 33}, 2));
    EXPECT_EQ(tickets[2], MakeTicket({3, 9, 14, 20, 27, 33}, 16));
}

TEST(Expansion, SequentialCyclesTheBlues) {
    ScreeningEngine engine(1);
    engine.SetExpansionMode(ExpansionMode::Sequential);
    SelectRedRange(engine, 1, 7);
    SelectBlues(engine, {3, 8, 11});
    engine.ExpandButton();
    std::vector<int> blues;
    for (const Ticket& t : engine.shownTickets()) blues.push_back(t.blue);
    // Ticket i takes blue i % 3, so the seventh ticket, at index 6, starts again with 3.
    EXPECT_EQ(blues, (std::vector<int>{3, 8, 11, 3, 8, 11, 3}));
}

TEST(Expansion, RandomGivesChosenBluesOnly) {
    ScreeningEngine engine(7);
    engine.SetExpansionMode(ExpansionMode::Random);
    SelectRedRange(engine, 1, 12);
    SelectBlues(engine, {4, 9, 13});
    engine.ExpandButton();
    ASSERT_EQ(engine.shownTickets().size(), 924u);
    std::set<int> seen;
    for (const Ticket& t : engine.shownTickets()) seen.insert(t.blue);
    // Twelve reds give 924 combinations with one drawn blue each. Over that many even draws from
    // three blues, each is all but certain to turn up, so the exact set can be demanded.
    EXPECT_EQ(seen, (std::set<int>{4, 9, 13}));
}

// Each blue owns a block of Binomial(25, 6) = 177'100 tickets, and 16 blocks make 2'833'600. Index
// 177'099 therefore ends the first block and 177'100 starts the second.
TEST(Expansion, LargestCompoundFillsTheListInProductOrder) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 25);
    SelectBlueRange(engine, 1, 16);
    const auto out = engine.ExpandButton();
    EXPECT_EQ(out.resultItemCount, 2'833'600);
    const auto tickets = engine.shownTickets();
    ASSERT_EQ(tickets.size(), 2'833'600u);
    EXPECT_EQ(tickets.front(), MakeTicket({1, 2, 3, 4, 5, 6}, 1));
    EXPECT_EQ(tickets[177'099], MakeTicket({20, 21, 22, 23, 24, 25}, 1));
    EXPECT_EQ(tickets[177'100], MakeTicket({1, 2, 3, 4, 5, 6}, 2));
    EXPECT_EQ(tickets.back(), MakeTicket({20, 21, 22, 23, 24, 25}, 16));
    // Every block holds each combination once, in the same order, with one blue.
    for (size_t i = 0; i < tickets.size(); i += 9973) {
        // The quotient gives the block and the remainder the combination: i = 179'514 lies in
        // block 1, so its blue is 2 and its reds equal those of ticket 2'414. The step shares no
        // factor with the block length, so the samples fall at varying places in the blocks.
        EXPECT_EQ(tickets[i].blue, static_cast<int>(i / 177'100) + 1);
        EXPECT_EQ(tickets[i].reds, tickets[i % 177'100].reds);
        EXPECT_TRUE(std::is_sorted(tickets[i].reds.begin(), tickets[i].reds.end()));
    }
}

// A refused expansion reports its reason in status and changes nothing else: no list becomes shown
// and no row count is sent to the page.
TEST(Expansion, ButtonRefusals) {
    struct Case {
        int reds, blues;
        std::string_view status;
    };
    const Case cases[] = {
        {26, 1, texts::kTooManyReds},
        {26, 0, texts::kTooManyReds},  // the 25-red test comes first
        {5, 3, texts::kTooFewBalls},
        {8, 0, texts::kTooFewBalls},
    };
    for (const auto& c : cases) {
        ScreeningEngine engine(1);
        SelectRedRange(engine, 1, c.reds);
        SelectBlueRange(engine, 1, c.blues);
        const auto out = engine.ExpandButton();
        ASSERT_TRUE(out.status);
        EXPECT_EQ(*out.status, c.status);
        EXPECT_EQ(engine.shownList(), ShownList::None);
        EXPECT_FALSE(out.resultItemCount);
    }
}

// The limit of 25 reds applies to building lists, not to counting: 26 reds still give Binomial(26,
// 6) = 230'230, while the reduction stays at 0 rows.
TEST(Expansion, TwentySixRedsAreCountedButNotReduced) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 26);
    const auto out = engine.BlueClick(1);
    EXPECT_EQ(*out.countLabel, texts::CountLabel(230'230));
    EXPECT_EQ(*out.reductionLabel, "缩水后注数:0  缩水比例:0.00");
    EXPECT_EQ(*engine.DefaultReduction().status, texts::kTooManyReds);
    // Unlike DefaultReduction, the shuffle does not refuse here; it switches to the reduction and
    // shows it with no rows.
    const auto shuffled = engine.ShuffleReduction();
    EXPECT_EQ(engine.shownList(), ShownList::Reduction);
    EXPECT_EQ(shuffled.resultItemCount, 0);
}

// A random pick discards the earlier reds of every kind, bankers 1 and 2 as well as normal red 30,
// before it selects the requested number.
TEST(QuickPicks, RandomPicksReplaceTheColourAndMakeNoBankers) {
    ScreeningEngine engine(11);
    BankReds(engine, {1, 2});
    SelectReds(engine, {30});
    engine.SetRedPickCount(9);
    const auto out = engine.RandomReds();
    EXPECT_TRUE(out.redBallsChanged);
    EXPECT_EQ(*out.redCountPosition, 9);
    EXPECT_EQ(engine.selection().bankerCount, 0);
    EXPECT_EQ(engine.selection().normalCount, 9);

    // Asking for all 16 blues shows that the picks are distinct, since a repeated number would
    // leave fewer selected.
    engine.SetBluePickCount(16);
    engine.RandomBlues();
    EXPECT_EQ(engine.selection().blueCount, 16);

    // A pick count of 0 is accepted and empties the colour.
    engine.SetRedPickCount(0);
    engine.RandomReds();
    EXPECT_EQ(engine.selection().redCount, 0);
}

TEST(QuickPicks, ClearResetsColour) {
    ScreeningEngine engine(1);
    BankReds(engine, {4});
    SelectRedRange(engine, 10, 15);
    SelectBlues(engine, {1, 2});
    auto out = engine.ClearReds();
    EXPECT_EQ(engine.selection().redCount, 0);
    EXPECT_EQ(*out.redCountPosition, 0);
    // Clearing one colour must leave the other alone, so both blues are still there.
    EXPECT_EQ(engine.selection().blueCount, 2);
    out = engine.ClearBlues();
    EXPECT_EQ(engine.selection().blueCount, 0);
    EXPECT_EQ(*out.blueCountPosition, 0);
}

TEST(QuickPicks, SmartPicksTakeHighestDueScoresTiesToSmallerNumbers) {
    ScreeningEngine engine(1);
    BallStats stats;
    engine.SetRedPickCount(3);
    engine.SmartReds(stats);  // all scores 0
    EXPECT_EQ((std::vector<int>(engine.selection().normalReds.begin(), engine.selection().normalReds.begin() + 3)),
              (std::vector<int>{1, 2, 3}));

    // Red and blue scores share one array, addressed through their slots. Four picks take 20
    // (150), then 7 and 9 (80.5 each), then 33 (12); the selection lists them in ascending order,
    // not by score.
    stats.dueScore[RedSlot(20)] = 150.0;
    stats.dueScore[RedSlot(7)] = 80.5;
    stats.dueScore[RedSlot(9)] = 80.5;
    stats.dueScore[RedSlot(33)] = 12.0;
    stats.dueScore[BlueSlot(16)] = 99.0;  // a blue score never picks a red
    engine.SetRedPickCount(4);
    engine.SmartReds(stats);
    const auto& s = engine.selection();
    EXPECT_EQ((std::vector<int>(s.normalReds.begin(), s.normalReds.begin() + s.normalCount)),
              (std::vector<int>{7, 9, 20, 33}));

    stats.dueScore[BlueSlot(5)] = 10.0;
    engine.SetBluePickCount(3);
    engine.SmartBlues(stats);
    const auto& t = engine.selection();
    // Blue 16 (99) and blue 5 (10) come first; the third place is a tie at 0, which goes to blue
    // 1.
    EXPECT_EQ((std::vector<int>(t.blues.begin(), t.blues.begin() + t.blueCount)), (std::vector<int>{1, 5, 16}));
}

// Every banker count: the normal part of consecutive tickets ascends strictly in
// lexicographic order, and so holds every choice exactly once.
TEST(Expansion, EveryBankerCountListsEachChoiceOnceInOrder) {
    for (int bankers = 0; bankers <= 5; ++bankers) {
        ScreeningEngine engine(1);
        // Bankers are taken downwards from 33, so with at most five of them they never touch the
        // normal reds 1..9.
        for (int b = 0; b < bankers; ++b) engine.RedRightClick(33 - b);
        SelectRedRange(engine, 1, 9);
        engine.BlueClick(1);
        engine.ExpandButton();
        const auto tickets = test::ToVector(engine.shownTickets());
        const int k = 6 - bankers;
        long long choices = 1;
        // The division leaves no remainder at any step, because the running value is itself a
        // binomial: for two bankers it goes 9, 36, 84, 126.
        for (int i = 0; i < k; ++i) choices = choices * (9 - i) / (i + 1);
        // Strict order alone excludes repeats but not gaps; the matching total shows that no
        // choice is missing.
        ASSERT_EQ(static_cast<long long>(tickets.size()), choices) << bankers << " bankers";
        for (size_t t = 0; t < tickets.size(); ++t) {
            // Bankers come out ascending although they were clicked downwards: for two of them the
            // first places hold 32 and 33.
            for (int b = 0; b < bankers; ++b) ASSERT_EQ(tickets[t].reds[static_cast<size_t>(b)], 33 - bankers + 1 + b);
            if (t == 0) continue;
            const auto& before = tickets[t - 1].reds;
            const auto& now = tickets[t].reds;
            ASSERT_TRUE(
                std::lexicographical_compare(before.begin() + bankers, before.end(), now.begin() + bankers, now.end()))
                << bankers << " bankers, ticket " << t;
            ASSERT_TRUE(std::is_sorted(now.begin() + bankers, now.end()));
        }
    }
}

}  // namespace
}  // namespace mirelk
