// Whether the shown list still follows from what the page shows: a list made
// before a click, a new coverage rate or a changed filter says so, and one that
// the engine keeps in step (the reduction) never goes out of date.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine_helpers.h"
#include "screening/screening_texts.h"

namespace mirelk {
namespace {

using test::SelectBlues;
using test::SelectRedRange;

struct FreshnessCase {
    const char* name;
    std::function<void(ScreeningEngine&, const ConditionFilter&)> show;  // makes a list and shows it
    // Receives the coverage rate and a copy of the filter by reference, because both live in the
    // test and not in the engine; a case alters one of them or the engine.
    std::function<void(ScreeningEngine&, int& coverage, ConditionFilter&)> change;
    ListFreshness expected;
};

TEST(ListFreshness, EachListFollowsWhatItWasMadeFrom) {
    const auto expansion = [](ScreeningEngine& e, const ConditionFilter&) { e.ExpandButton(); };
    const auto reduction = [](ScreeningEngine& e, const ConditionFilter&) { e.DefaultReduction(); };
    // The water number has to be chosen before the button is pressed, since the injection works
    // from it.
    const auto water = [](ScreeningEngine& e, const ConditionFilter&) {
        e.WaterChoiceClosed(WaterBox::First, 20);
        e.InjectWaterButton();
    };
    const auto filtered = [](FilterSource source) {
        // Captures source by value, because the lambda outlives the call that makes it. The ASSERT
        // inside returns from this lambda only, not from the test, so the loop checks afterwards
        // that a list is shown.
        return [source](ScreeningEngine& e, const ConditionFilter& filter) {
            e.WaterChoiceClosed(WaterBox::First, 20);
            ASSERT_FALSE(e.FilterCommand(source, filter).status);
        };
    };
    // Red 12 lies outside the selected 1..10, so the click adds an eleventh red.
    const auto click = [](ScreeningEngine& e, int&, ConditionFilter&) { e.RedLeftClick(12); };
    const auto guarantee = [](ScreeningEngine& e, int&, ConditionFilter&) {
        e.SetGuarantee(WheelGuarantee::Hit5Keep4);
    };
    // Uses the second box and leaves the 20 in the first, so the change is an added water number,
    // not a replaced one.
    const auto waterNumber = [](ScreeningEngine& e, int&, ConditionFilter&) {
        e.WaterChoiceClosed(WaterBox::Second, 25);
    };
    const auto coverage = [](ScreeningEngine& e, int& rate, ConditionFilter&) {
        // Set before the notification, because the engine reads the rate through the callback it
        // was given.
        rate = 3;
        e.CoverageRateChanged();
    };
    // Does not touch the engine: a filter change is found by comparing the filter passed to
    // ShownListFreshness with the one used for the list.
    const auto tolerance = [](ScreeningEngine&, int&, ConditionFilter& filter) { filter.tolerance = 1; };

    const FreshnessCase cases[] = {
        {"reduction follows clicks", reduction, click, ListFreshness::Current},
        {"reduction follows the rate", reduction, coverage, ListFreshness::Current},
        {"expansion after a click", expansion, click, ListFreshness::SelectionChanged},
        {"expansion ignores the guarantee", expansion, guarantee, ListFreshness::Current},
        {"expansion ignores water", expansion, waterNumber, ListFreshness::Current},
        {"expansion ignores the filter", expansion, tolerance, ListFreshness::Current},
        {"water after a water number", water, waterNumber, ListFreshness::SelectionChanged},
        {"water after the guarantee", water, guarantee, ListFreshness::SelectionChanged},
        {"water after a new rate", water, coverage, ListFreshness::CoverageChanged},
        {"filtered reduction after a click", filtered(FilterSource::Reduction), click, ListFreshness::SelectionChanged},
        {"filtered reduction after a new rate", filtered(FilterSource::Reduction), coverage,
         ListFreshness::CoverageChanged},
        {"filtered reduction ignores water", filtered(FilterSource::Reduction), waterNumber, ListFreshness::Current},
        {"filtered after the tolerance", filtered(FilterSource::Reduction), tolerance, ListFreshness::FilterChanged},
        {"filtered expansion ignores the guarantee", filtered(FilterSource::Expansion), guarantee,
         ListFreshness::Current},
        {"filtered water after a water number", filtered(FilterSource::Water), waterNumber,
         ListFreshness::SelectionChanged},
    };
    for (const FreshnessCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine, whose callback refers to it, so that it outlives the engine.
        int rate = 0;
        ScreeningEngine engine(5, [&rate] { return rate; });
        SelectRedRange(engine, 1, 10);
        SelectBlues(engine, {3, 7});
        ConditionFilter filter;
        c.show(engine, filter);
        // Stops here if the show step failed, since freshness says nothing without a shown list.
        ASSERT_NE(engine.shownList(), ShownList::None);
        EXPECT_EQ(engine.ShownListFreshness(filter), ListFreshness::Current);
        // Taken after the list was made and before the change, so restoring it returns to the
        // selection the list came from.
        const ScreeningState before = engine.State();
        ConditionFilter changed = filter;
        c.change(engine, rate, changed);
        EXPECT_EQ(engine.ShownListFreshness(changed), c.expected);
        // Back where the list was made (undo of the step, the old rate, the old
        // filter): current again.
        rate = 0;
        // The rate is kept outside the engine, so it is put back and announced by hand before
        // Restore brings back the rest. Freshness is judged against the present inputs, not by a
        // flag that stays set once something has changed.
        engine.CoverageRateChanged();
        engine.Restore(before);
        EXPECT_EQ(engine.ShownListFreshness(filter), ListFreshness::Current);
    }
}

TEST(ListFreshness, NewCoverageRateReducesAtOnceAndKeepsTheWaterNumbers) {
    int rate = 0;
    ScreeningEngine engine(5, [&rate] { return rate; });
    SelectRedRange(engine, 1, 12);
    SelectBlues(engine, {1});
    // No button was pressed, so this count shows the reduction follows the selection by itself. It
    // is taken at rate 0 as the baseline for the higher rate below.
    const int allRows = engine.reducedCount();
    engine.WaterChoiceClosed(WaterBox::First, 30);
    rate = 5;
    // The outcome already carries the new labels and positions, so a page can be updated from it
    // without pressing the reduction button.
    const ScreeningOutcome out = engine.CoverageRateChanged();
    EXPECT_LT(engine.reducedCount(), allRows);
    EXPECT_EQ(out.reductionLabel, screening_texts::ReductionLabel(engine.reducedCount(), engine.expandedCount()));
    EXPECT_EQ(engine.waterPosition(WaterBox::First), 30);
    // The outcome must repeat the kept position; a 0 here would clear the box on the page while
    // the engine still held 30.
    EXPECT_EQ(out.water1Position, 30);
    EXPECT_EQ(out.waterLabel, screening_texts::WaterLabel(engine.waterCount(), 7));
}

TEST(ListFreshness, NoteNamesTheListAndWhyItIsOld) {
    namespace st = screening_texts;
    // With no list there is nothing to name, so the note is empty whatever the count.
    EXPECT_EQ(st::ShownListNote(ShownList::None, 0, ListFreshness::Current), "");
    EXPECT_EQ(st::ShownListNote(ShownList::Reduction, 120, ListFreshness::Current), "列表：缩水结果 120 注");
    EXPECT_EQ(st::ShownListNote(ShownList::Filtered, 30, ListFreshness::SelectionChanged),
              "选号已改变，列表仍是改变前的过滤结果 30 注");
    EXPECT_EQ(st::ShownListNote(ShownList::Water, 84, ListFreshness::CoverageChanged),
              "覆盖率已改变，列表仍是改变前的注水结果 84 注");
    // A count of zero still gets the full note, because a filter that removed everything is a
    // result too.
    EXPECT_EQ(st::ShownListNote(ShownList::Filtered, 0, ListFreshness::FilterChanged),
              "过滤条件已改变，列表仍是改变前的过滤结果 0 注");
}

}  // namespace
}  // namespace mirelk
