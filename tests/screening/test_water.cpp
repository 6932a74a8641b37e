// Water injection: the drop-down checks, counts, labels and ticket order.

#include <gtest/gtest.h>

#include "engine_helpers.h"
#include "screening/screening_texts.h"
#include "screening/water.h"

namespace mirelk {
namespace {

namespace texts = screening_texts;
using test::MakeTicket;
using test::SelectBlueRange;
using test::SelectBlues;
using test::SelectRedRange;

// 中5保5 over eight reds: a reduction of twelve tickets.
void TwelveTicketReduction(ScreeningEngine& engine) {
    // A failed ASSERT below leaves only this helper, not the test that called it, so a wrong
    // reduction also shows up in the caller's own counts.
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    SelectRedRange(engine, 1, 8);
    engine.BlueClick(3);
    ASSERT_EQ(engine.reducedCount(), 12);
}

TEST(Water, OneNumberSixVariantsPerTicket) {
    ScreeningEngine engine(1);
    TwelveTicketReduction(engine);
    const auto out = engine.WaterChoiceClosed(WaterBox::First, 30);
    EXPECT_FALSE(out.status);
    EXPECT_EQ(out.water1Position, 30);
    // Each of the 12 reduced tickets stays and gains six variants, one for each red that can give
    // way to 30: 12 * (1 + 6) = 84.
    EXPECT_EQ(out.waterLabel, "注水后注数:84  注水比例7:1");
    EXPECT_EQ(engine.waterCount(), 84);

    const auto shown = engine.InjectWaterButton();
    EXPECT_EQ(shown.resultItemCount, 84);
    EXPECT_EQ(engine.shownList(), ShownList::Water);
    const auto water = engine.lists().water.tickets();
    const auto reduction = engine.lists().reduction.tickets();
    ASSERT_EQ(water.size(), 84u);
    // The reduction itself leads the water list, in its own order. The size assertion above must
    // come first, because this form of std::equal reads as many water tickets as the reduction
    // holds without checking for the end.
    EXPECT_TRUE(std::equal(reduction.begin(), reduction.end(), water.begin()));
    for (size_t i = 12; i < water.size(); ++i) {
        // After the leading 12, variants stand in blocks of six per source ticket: indexes 12 to
        // 17 come from ticket 0, index 18 gives (18 - 12) / 6 = 1.
        const Ticket& source = reduction[(i - 12) / 6];
        EXPECT_EQ(water[i].reds[0], 30);
        EXPECT_EQ(water[i].blue, source.blue);
    }
}

TEST(Water, VariantOrderKeepsStoredOrderOfTheKeptReds) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 6);
    engine.BlueClick(9);
    engine.WaterChoiceClosed(WaterBox::First, 20);
    engine.InjectWaterButton();
    // The water number goes in front and the reds are not sorted again, so 20 stands before 1. The
    // kept fives run in lexicographic order, which means the last red is dropped first and the
    // first red last.
    const std::vector<Ticket> expected = {MakeTicket({1, 2, 3, 4, 5, 6}, 9),  MakeTicket({20, 1, 2, 3, 4, 5}, 9),
                                          MakeTicket({20, 1, 2, 3, 4, 6}, 9), MakeTicket({20, 1, 2, 3, 5, 6}, 9),
                                          MakeTicket({20, 1, 2, 4, 5, 6}, 9), MakeTicket({20, 1, 3, 4, 5, 6}, 9),
                                          MakeTicket({20, 2, 3, 4, 5, 6}, 9)};
    EXPECT_EQ(test::ToVector(engine.shownTickets()), expected);
}

TEST(Water, TwoNumbersFifteenVariantsPerTicket) {
    ScreeningEngine engine(1);
    TwelveTicketReduction(engine);
    engine.WaterChoiceClosed(WaterBox::First, 30);
    const auto out = engine.WaterChoiceClosed(WaterBox::Second, 31);
    // Two water numbers leave room for four of the six reds, which can be chosen in 15 ways: 12 *
    // (1 + 15) = 192.
    EXPECT_EQ(out.waterLabel, "注水后注数:192  注水比例16:1");
    // With false the list is built but not put on show, so the tickets are read from lists()
    // instead of shownTickets().
    engine.InjectWater(false);
    EXPECT_EQ(engine.shownList(), ShownList::None);
    const auto water = engine.lists().water.tickets();
    const auto reduction = engine.lists().reduction.tickets();
    ASSERT_EQ(water.size(), 192u);
    // Ticket 12 + 15 t + c keeps the c-th choice of four of reduced ticket t's reds.
    const int firstChoice[] = {0, 1, 2, 3}, lastChoice[] = {2, 3, 4, 5};
    for (size_t t = 0; t < reduction.size(); ++t) {
        // For t = 1 the block runs from index 27 to 41; only its two ends are checked, which pins
        // both the block's place and the direction of the choices.
        const Ticket& first = water[12 + 15 * t];
        const Ticket& last = water[12 + 15 * t + 14];
        for (const Ticket* v : {&first, &last}) {
            EXPECT_EQ(v->reds[0], 30);
            EXPECT_EQ(v->reds[1], 31);
            EXPECT_EQ(v->blue, reduction[t].blue);
        }
        for (int i = 0; i < 4; ++i) {
            // Slots 0 and 1 hold the water numbers, so the kept reds start at slot 2.
            EXPECT_EQ(first.reds[static_cast<size_t>(2 + i)], reduction[t].reds[static_cast<size_t>(firstChoice[i])]);
            EXPECT_EQ(last.reds[static_cast<size_t>(2 + i)], reduction[t].reds[static_cast<size_t>(lastChoice[i])]);
        }
    }
}

TEST(Water, OnlySecondDropDownSet) {
    ScreeningEngine engine(1);
    SelectRedRange(engine, 1, 6);
    engine.BlueClick(9);
    const auto out = engine.WaterChoiceClosed(WaterBox::Second, 25);
    // Six reds and one blue make a single ticket, hence 1 + 6 = 7 tickets at a ratio of 7.
    EXPECT_EQ(out.waterLabel, texts::WaterLabel(7, 7));
    engine.InjectWater(true);
    // A lone number from the second box still takes slot 0. The last variant is the one that drops
    // the first red.
    EXPECT_EQ(engine.shownTickets().back(), MakeTicket({25, 2, 3, 4, 5, 6}, 9));
}

TEST(Water, RefusedChoices) {
    ScreeningEngine engine(1);
    TwelveTicketReduction(engine);
    // A chosen red: the box goes back to "0" and the count is taken without it.
    auto out = engine.WaterChoiceClosed(WaterBox::First, 5);
    EXPECT_EQ(out.status, texts::kWaterIsChosenRed);
    EXPECT_EQ(out.water1Position, 0);
    EXPECT_EQ(out.waterLabel, "");  // no water number: no water count to show
    // Without a water number the count falls back to that of the reduction, even though the label
    // is empty.
    EXPECT_EQ(engine.waterCount(), 12);

    // The number the other box holds.
    engine.WaterChoiceClosed(WaterBox::First, 30);
    out = engine.WaterChoiceClosed(WaterBox::Second, 30);
    EXPECT_EQ(out.status, texts::kWaterTwiceSame);
    EXPECT_EQ(out.water2Position, 0);
    // Only the box just closed is reset; the first keeps its 30, so the count stays at 12 * 7 =
    // 84.
    EXPECT_EQ(engine.waterPosition(WaterBox::First), 30);
    EXPECT_EQ(out.waterLabel, texts::WaterLabel(84, 7));

    // "0" in both is no water at all.
    engine.WaterChoiceClosed(WaterBox::First, 0);
    out = engine.WaterChoiceClosed(WaterBox::Second, 0);
    EXPECT_FALSE(out.status);
    EXPECT_EQ(out.waterLabel, "");  // the count of a moment ago no longer holds
    EXPECT_EQ(engine.waterCount(), 12);
}

TEST(Water, BallClickResetsTheChoiceButTheListKeepsItsLength) {
    ScreeningEngine engine(1);
    TwelveTicketReduction(engine);
    engine.WaterChoiceClosed(WaterBox::First, 30);
    engine.InjectWaterButton();
    const auto out = engine.RedLeftClick(9);
    EXPECT_EQ(out.water1Position, 0);
    EXPECT_EQ(out.water2Position, 0);
    EXPECT_EQ(out.waterLabel, "");
    // Compared with the live count instead of 12, since the click on 9 changes the selection.
    EXPECT_EQ(engine.waterCount(), engine.reducedCount());
    // The list already built is left alone: its 84 tickets stay on show while the count moves on.
    EXPECT_EQ(engine.lists().water.length(), 84);
    EXPECT_EQ(engine.shownTickets().size(), 84u);
}

TEST(Water, ButtonRefusals) {
    ScreeningEngine engine(1);
    // One red more than the 25 that the largest wheel table covers.
    SelectRedRange(engine, 1, 26);
    engine.BlueClick(1);
    EXPECT_EQ(engine.InjectWaterButton().status, texts::kTooManyReds);
    engine.ClearReds();
    SelectRedRange(engine, 1, 5);
    EXPECT_EQ(engine.InjectWaterButton().status, texts::kTooFewBalls);
    // A refused press leaves no list on show.
    EXPECT_EQ(engine.shownList(), ShownList::None);
}

TEST(Water, LargestInjectionFits) {
    // The source ticket plus its variants: 1, 1 + 6 and 1 + 15.
    EXPECT_EQ(WaterFactor(0), 1);
    EXPECT_EQ(WaterFactor(1), 7);
    EXPECT_EQ(WaterFactor(2), 16);
    ScreeningEngine engine(1);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    SelectRedRange(engine, 1, 25);
    SelectBlueRange(engine, 1, 16);
    engine.WaterChoiceClosed(WaterBox::First, 33);
    const auto label = engine.WaterChoiceClosed(WaterBox::Second, 26).waterLabel;
    // 11302 rows for 25 reds, times 16 blues, times 16 for the water: 2893312.
    EXPECT_EQ(label, "注水后注数:2893312  注水比例16:1");
    const auto out = engine.InjectWaterButton();
    EXPECT_EQ(out.resultItemCount, 2'893'312);
    // Water numbers keep the order of the boxes, not of their size, so 33 comes before 26.
    EXPECT_EQ(engine.shownTickets().back().reds[0], 33);
    EXPECT_EQ(engine.shownTickets().back().reds[1], 26);
}

}  // namespace
}  // namespace mirelk
