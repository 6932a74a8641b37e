// The selection state (State / Restore): a restored state shows and counts what
// the clicks that made it showed and counted, and a state no control can show
// changes nothing.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine_helpers.h"
#include "screening/screening_texts.h"

namespace mirelk {
namespace {

using test::SelectBlues;
using test::SelectRedRange;

// What a player reads off the page for a state: the counts and their labels.
struct Shown {
    int expanded = 0;
    int reduced = 0;
    int water = 0;
    std::string coverageTip;
    // The comparison covers each member, so a field added here takes part in it at once and must
    // also be filled in ShownOf.
    bool operator==(const Shown&) const = default;
};

Shown ShownOf(const ScreeningEngine& engine) {
    // The values are matched to the members by position. The first three are all int, so swapping
    // two of them would still compile.
    return {engine.expandedCount(), engine.reducedCount(), engine.waterCount(), engine.CoverageTipText()};
}

// One random edit of the kinds the page offers.
void RandomEdit(ScreeningEngine& engine, std::mt19937& rng, const BallStats& stats) {
    // pick(n) returns 0 to n - 1 and needs n to be at least 1. Balls are numbered from 1, hence
    // the 1 + pick(...) in the clicks, while pick counts use max + 1 so that both zero and the
    // maximum can occur.
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Repeated labels act as weights: a red left click has three chances in twelve and a blue
    // click two, so selections build up between the rarer edits of modes, guarantee and water.
    switch (pick(12)) {
        case 0:
        case 1:
        case 2: engine.RedLeftClick(1 + pick(kRedMax)); break;
        case 3: engine.RedRightClick(1 + pick(kRedMax)); break;
        case 4:
        case 5: engine.BlueClick(1 + pick(kBlueMax)); break;
        case 6:
            engine.SetRedPickCount(pick(kRedMax + 1));
            pick(2) ? engine.RandomReds() : engine.SmartReds(stats);
            break;
        case 7:
            engine.SetBluePickCount(pick(kBlueMax + 1));
            pick(2) ? engine.RandomBlues() : engine.ClearBlues();
            break;
        case 8: engine.SetExpansionMode(static_cast<ExpansionMode>(pick(kExpansionModeCount))); break;
        case 9: engine.SetGuarantee(static_cast<WheelGuarantee>(pick(kGuaranteeChoices))); break;
        case 10: engine.SetReductionMode(static_cast<ReductionMode>(pick(kReductionModeCount))); break;
        default: engine.WaterChoiceClosed(pick(2) ? WaterBox::First : WaterBox::Second, pick(kWaterPositions)); break;
    }
    // Keep the selections small enough for quick reductions.
    if (engine.selection().redCount > 16) engine.ClearReds();
}

TEST(ScreeningState, RestoredStatesCountAsTheirClicksDid) {
    ScreeningEngine clicked(7);
    // The seeds differ, so the engines can't agree merely by drawing the same random balls; the
    // restored one has to get everything from the state.
    ScreeningEngine restored(8);
    std::mt19937 rng(42);
    const BallStats stats{};
    std::vector<std::pair<ScreeningState, Shown>> seen;
    for (int step = 0; step < 400; ++step) {
        RandomEdit(clicked, rng, stats);
        // The state and what it shows are taken at the same moment, after the edit and any
        // clearing of reds. They form the expected pair for both passes below.
        seen.emplace_back(clicked.State(), ShownOf(clicked));
    }
    // Back through the states in reverse, as undo would, then forward again.
    for (int i = static_cast<int>(seen.size()) - 1; i >= 0; --i) {
        // Each restore starts from what the previous one left behind, so a count or control
        // carried over from the later step would show up here. The forward pass then makes the
        // same transitions in the opposite direction.
        const auto& [state, shown] = seen[static_cast<size_t>(i)];
        restored.Restore(state);
        ASSERT_EQ(restored.State(), state) << "step " << i;
        // Equal states alone would not be enough: the counts and the coverage text are derived
        // from the state and could be stale while the state itself matches.
        ASSERT_EQ(ShownOf(restored), shown) << "step " << i;
    }
    for (const auto& [state, shown] : seen) {
        restored.Restore(state);
        ASSERT_EQ(restored.State(), state);
        ASSERT_EQ(ShownOf(restored), shown);
    }
}

TEST(ScreeningState, RestoreNamesEveryControlAndLabelToShow) {
    ScreeningEngine engine(1);
    engine.SetGuarantee(WheelGuarantee::Hit5Keep5);
    SelectRedRange(engine, 1, 8);
    SelectBlues(engine, {3});
    engine.WaterChoiceClosed(WaterBox::First, 30);
    const ScreeningState withWater = engine.State();
    ASSERT_EQ(withWater.water1, 30);
    const Shown shown = ShownOf(engine);
    engine.DefaultReduction();  // the reduction in the list, so its count follows a restore

    engine.ClearReds();
    // Clearing the reds must also drop the reduction and the water number. These checks make sure
    // that the restore below really has something to bring back.
    ASSERT_EQ(engine.reducedCount(), 0);
    ASSERT_EQ(engine.waterPosition(WaterBox::First), 0);

    const ScreeningOutcome out = engine.Restore(withWater);
    EXPECT_EQ(engine.State(), withWater);
    EXPECT_EQ(ShownOf(engine), shown);
    // The blue flag is expected although only the reds were cleared in between, so a restore
    // reports all three groups of controls for redrawing.
    EXPECT_TRUE(out.redBallsChanged && out.blueBallsChanged && out.modeControlsChanged);
    EXPECT_EQ(out.countLabel, screening_texts::CountLabel(engine.expandedCount()));
    EXPECT_EQ(out.reductionLabel, screening_texts::ReductionLabel(12, engine.expandedCount()));
    // The 84 tickets are the 12 of the reduction times 7, which is the ratio the label gives.
    EXPECT_EQ(out.waterLabel, "注水后注数:84  注水比例7:1");
    EXPECT_EQ(out.water1Position, 30);
    EXPECT_EQ(out.water2Position, 0);
    // The count positions follow the selection, eight reds and one blue, although no pick count
    // was set in this test.
    EXPECT_EQ(out.redCountPosition, 8);
    EXPECT_EQ(out.blueCountPosition, 1);
    EXPECT_EQ(out.resultItemCount, 12);

    // Back to nothing chosen: every label empties, the water number goes.
    const ScreeningOutcome empty = engine.Restore(ScreeningState{});
    EXPECT_EQ(empty.countLabel, "");
    EXPECT_EQ(empty.reductionLabel, "");
    EXPECT_EQ(empty.waterLabel, "");
    EXPECT_EQ(empty.water1Position, 0);
    EXPECT_EQ(empty.resultItemCount, 0);
    EXPECT_EQ(engine.State(), ScreeningState{});
}

TEST(ScreeningState, OutOfRangeStatesChangeNothing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each one spoils a single field of the state passed to it.
        void (*spoil)(ScreeningState&);
    };
    // The values sit just outside what is allowed, such as a count constant used as an index or
    // -1. The blue banker is different: Banker is a real ball state, but one that only reds may
    // take.
    const Case cases[] = {
        {"red state", [](ScreeningState& s) { s.reds[4] = static_cast<BallState>(3); }},
        {"blue banker", [](ScreeningState& s) { s.blues[2] = BallState::Banker; }},
        {"negative ball", [](ScreeningState& s) { s.reds[0] = static_cast<BallState>(-1); }},
        {"red pick count", [](ScreeningState& s) { s.redPickCount = kRedMax + 1; }},
        {"blue pick count", [](ScreeningState& s) { s.bluePickCount = -1; }},
        {"expansion mode",
         [](ScreeningState& s) { s.expansionMode = static_cast<ExpansionMode>(kExpansionModeCount); }},
        {"guarantee", [](ScreeningState& s) { s.guarantee = static_cast<WheelGuarantee>(-1); }},
        {"reduction mode", [](ScreeningState& s) { s.reductionMode = static_cast<ReductionMode>(2); }},
        {"water", [](ScreeningState& s) { s.water2 = kWaterPositions; }},
    };
    for (const Case& c : cases) {
        ScreeningEngine engine(3);
        SelectRedRange(engine, 1, 7);
        SelectBlues(engine, {5});
        const ScreeningState before = engine.State();
        const Shown shown = ShownOf(engine);
        ScreeningState spoilt = before;
        // This valid edit comes first and none of the cases overwrites it. An engine that copied
        // fields before finding the bad one would therefore show a changed state or count below.
        spoilt.reds[10] = BallState::Selected;  // would change the count if taken
        c.spoil(spoilt);
        const ScreeningOutcome out = engine.Restore(spoilt);
        EXPECT_EQ(engine.State(), before) << c.what;
        EXPECT_EQ(ShownOf(engine), shown) << c.what;
        // countLabel is tested for presence, not for its text: a refused state must not hand the
        // page a label to write.
        EXPECT_FALSE(out.redBallsChanged || out.countLabel) << c.what;
    }
}

}  // namespace
}  // namespace mirelk
