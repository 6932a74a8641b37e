/*
 * Keeps the state of a selection page (ball states, modes, water numbers, pick counts) together
 * with the lists made from it, and answers each operation with a ScreeningOutcome that says what
 * the page has to refresh. Public methods create the outcome and hand it to the Do... methods,
 * which call one another and add to the same object. A change of balls runs through rebuilding the
 * selection, counting and reducing; expansion, water and filter run only on request. Order
 * matters, because a reduction puts the water numbers back to 0 and drops the filtered figures.
 * One list at a time is the shown one, and a snapshot of its inputs tells later whether it still
 * fits the page.
 */
#include "screening/screening_engine.h"

#include "screening/ssq_filtered_figures.h"
#include "screening/wheel_figures.h"

#include <algorithm>
#include <cstdio>

#include "core/encoding.h"
#include "core/fileio.h"
#include "screening/expansion.h"
#include "screening/quick_picks.h"
#include "screening/scheme_file.h"
#include "screening/screening_texts.h"
#include "screening/ssq_filtered_figures.h"
#include "screening/ticket_output.h"
#include "screening/water.h"
#include "screening/wheel_figures.h"
#include "settings/app_settings.h"

namespace mirelk {

namespace texts = screening_texts;

namespace {}  // namespace

// Hands a fresh seed to the constructor below; giving the seed there, or through SetSeed, makes
// the random steps repeatable.
ScreeningEngine::ScreeningEngine(CoverageRateSource coverageRate)
    : ScreeningEngine(FreshSeed(), std::move(coverageRate)) {}

ScreeningEngine::ScreeningEngine(std::uint64_t seed, CoverageRateSource coverageRate)
    : random_(seed), coverageRate_(std::move(coverageRate)), relabelling_(IdentityRelabelling()) {}

// The source is asked on each call and the rate is not kept, so ShownListFreshness can notice a
// new rate without being told. Without a source the rate is 0.
int ScreeningEngine::coverageRate() const { return coverageRate_ ? coverageRate_() : 0; }

void ScreeningEngine::SetSeed(std::uint64_t seed) { random_.seed(seed); }

// --- Lists shown ----------------------------------------------------------------

const TicketStore* ScreeningEngine::Store(ShownList list) const {
    switch (list) {
        case ShownList::Expansion: return &lists_.expansion;
        case ShownList::Reduction: return &lists_.reduction;
        case ShownList::Water: return &lists_.water;
        case ShownList::Filtered: return &lists_.filtered;
        case ShownList::None: break;
    }
    return nullptr;
}

// The span looks into the store itself, so it must not be held across an operation that rebuilds
// that list. With no list shown it is empty.
std::span<const Ticket> ScreeningEngine::shownTickets() const {
    const TicketStore* store = Store(shownList_);
    return store ? store->tickets() : std::span<const Ticket>{};
}

// shownList_ has to be set first: both the item count and the input snapshot are taken from the
// list it names.
void ScreeningEngine::Show(ShownList list, ScreeningOutcome& out) {
    shownList_ = list;
    out.resultItemCount = static_cast<int>(shownTickets().size());
    NoteShownListMade();
}

// The result list follows a list it shows as soon as that list changes.
void ScreeningEngine::ReportIfShown(ShownList list, ScreeningOutcome& out) {
    if (shownList_ != list) return;
    out.resultItemCount = static_cast<int>(shownTickets().size());
    NoteShownListMade();
}

// Gives the settings a list depends on, with the others set to fixed values, so that comparing two
// results finds only differences that matter to that list. For example, a new guarantee does not
// make a shown expansion outdated. The pick counts go to 0 for every list, as they only prepare
// the next quick pick.
ScreeningEngine::ListInputs ScreeningEngine::InputsOf(ShownList list) const {
    ListInputs inputs{State(), coverageRate()};
    inputs.state.redPickCount = inputs.state.bluePickCount = 0;
    if (list == ShownList::Filtered) {
        // A filtered list is as old as the list it was filtered from, so its source decides which
        // inputs count. The filter itself is compared separately in ShownListFreshness.
        switch (filterSource_) {
            case FilterSource::Expansion: list = ShownList::Expansion; break;
            case FilterSource::Reduction: list = ShownList::Reduction; break;
            case FilterSource::Water: list = ShownList::Water; break;
            case FilterSource::None: list = ShownList::None; break;
        }
    }
    if (list != ShownList::Water) inputs.state.water1 = inputs.state.water2 = 0;
    // An expansion uses neither wheel nor rate, so these fields take the defaults of a new
    // ScreeningState, which compare equal whatever the page holds.
    if (list == ShownList::Expansion || list == ShownList::None) {
        inputs.state.guarantee = ScreeningState{}.guarantee;
        inputs.state.reductionMode = ScreeningState{}.reductionMode;
        inputs.coverageRate = 0;
    }
    return inputs;
}

// To be called at the moment the shown list is made; a later call would record settings the list
// was not made with and hide that it is outdated.
void ScreeningEngine::NoteShownListMade() { shownInputs_ = InputsOf(shownList_); }

// Compares the settings of now with those recorded when the list was made and reports the first
// difference, in the order selection, coverage rate, filter. The modes and the water numbers are
// part of the state, so a change of them that matters to the list also counts as SelectionChanged.
ListFreshness ScreeningEngine::ShownListFreshness(const ConditionFilter& filter) const {
    if (shownList_ == ShownList::None) return ListFreshness::Current;
    const ListInputs now = InputsOf(shownList_);
    if (now.state != shownInputs_.state) return ListFreshness::SelectionChanged;
    if (now.coverageRate != shownInputs_.coverageRate) return ListFreshness::CoverageChanged;
    if (shownList_ == ShownList::Filtered && !(filter == shownFilter_)) return ListFreshness::FilterChanged;
    return ListFreshness::Current;
}

// Guards the button commands and leaves the reason for a refusal in `out`. The upper limit is
// tested first, so too many reds without any blue are reported as too many reds. ExpandCompound
// and InjectWater do not go through this check.
bool ScreeningEngine::CheckExpandable(ScreeningOutcome& out) const {
    if (selection_.redCount > kMaxExpandableReds) {
        out.status = texts::kTooManyReds;
        return false;
    }
    if (selection_.redCount < kRedsPerTicket || selection_.blueCount < 1) {
        out.status = texts::kTooFewBalls;
        return false;
    }
    return true;
}

// --- Selection ------------------------------------------------------------------

BallState ScreeningEngine::redState(int red) const {
    return red >= 1 && red <= kRedMax ? redStates_[static_cast<size_t>(red - 1)] : BallState::Unselected;
}

BallState ScreeningEngine::blueState(int blue) const {
    return blue >= 1 && blue <= kBlueMax ? blueStates_[static_cast<size_t>(blue - 1)] : BallState::Unselected;
}

// Common path of both mouse buttons: `rule` maps the old state to the new one, then the selection
// is rebuilt and counted again. A number outside 1..33 gives an outcome that reports no change.
ScreeningOutcome ScreeningEngine::RedClick(int red, BallState (*rule)(BallState)) {
    ScreeningOutcome out;
    if (red < 1 || red > kRedMax) return out;
    BallState& state = redStates_[static_cast<size_t>(red - 1)];
    state = rule(state);
    // bankerCount still holds the number from before this click, since the selection is rebuilt
    // further down. With six bankers already set, a seventh therefore arrives here with a count of
    // 6 and ends as Unselected, not as an ordinary selected red.
    if (state == BallState::Banker && selection_.bankerCount >= kMaxBankers) {
        out.status = texts::kBankerLimit;
        state = BallState::Unselected;
    }
    out.redBallsChanged = true;
    DoUpdateRedSelection(out);
    return out;
}

ScreeningOutcome ScreeningEngine::RedLeftClick(int red) { return RedClick(red, AfterRedLeftClick); }
ScreeningOutcome ScreeningEngine::RedRightClick(int red) { return RedClick(red, AfterRedRightClick); }

// Blues have no banker state, so unlike in RedClick there is no limit to check after the rule.
ScreeningOutcome ScreeningEngine::BlueClick(int blue) {
    ScreeningOutcome out;
    if (blue < 1 || blue > kBlueMax) return out;
    BallState& state = blueStates_[static_cast<size_t>(blue - 1)];
    state = AfterBlueClick(state);
    out.blueBallsChanged = true;
    DoUpdateBlueSelection(out);
    return out;
}

ScreeningOutcome ScreeningEngine::UpdateRedSelection() {
    ScreeningOutcome out;
    DoUpdateRedSelection(out);
    return out;
}

ScreeningOutcome ScreeningEngine::UpdateBlueSelection() {
    ScreeningOutcome out;
    DoUpdateBlueSelection(out);
    return out;
}

ScreeningOutcome ScreeningEngine::CountTickets() {
    ScreeningOutcome out;
    DoCountTickets(out);
    return out;
}

// The ball states are the source and selection_ is derived from them, so any change of redStates_
// has to be followed by this call before the selection is read.
void ScreeningEngine::DoUpdateRedSelection(ScreeningOutcome& out) {
    RebuildReds(selection_, redStates_);
    redPickCount_ = selection_.redCount;  // the quick picks start from the current count
    out.redCountPosition = redPickCount_;
    DoCountTickets(out);
}

void ScreeningEngine::DoUpdateBlueSelection(ScreeningOutcome& out) {
    RebuildBlues(selection_, blueStates_);
    bluePickCount_ = selection_.blueCount;
    out.blueCountPosition = bluePickCount_;
    DoCountTickets(out);
}

// Brings the count and the reduction in line with the selection. When it is not countable, the
// reduction list is emptied and both labels are set to empty text, while the water numbers stay,
// as DoReduceByWheel is not reached. The expansion, water and filtered lists are not touched
// either way.
void ScreeningEngine::DoCountTickets(ScreeningOutcome& out) {
    if (!selection_.IsCountable()) {
        expandedCount_ = 0;
        lists_.reduction.set_length(0);
        out.countLabel = std::string();
        out.reductionLabel = std::string();
        ReportIfShown(ShownList::Reduction, out);
        return;
    }
    // Must be set before DoReduceByWheel, whose label puts the reduced number beside this one.
    expandedCount_ = ExpandedCount(selection_, expansionMode_);
    out.countLabel = texts::CountLabel(expandedCount_);
    DoReduceByWheel(out);
}

// --- Quick picks ----------------------------------------------------------------

void ScreeningEngine::SetRedPickCount(int count) {
    // A count out of range is ignored and the old one stays; 0 is allowed.
    if (count >= 0 && count <= kRedMax) redPickCount_ = count;
}

void ScreeningEngine::SetBluePickCount(int count) {
    if (count >= 0 && count <= kBlueMax) bluePickCount_ = count;
}

// Common end of the red quick picks. The update overwrites redPickCount_ with the number of reds
// now chosen, so the pick itself must have read its count before this call.
ScreeningOutcome ScreeningEngine::RedsPicked() {
    ScreeningOutcome out;
    out.redBallsChanged = true;
    DoUpdateRedSelection(out);
    return out;
}

ScreeningOutcome ScreeningEngine::BluesPicked() {
    ScreeningOutcome out;
    out.blueBallsChanged = true;
    DoUpdateBlueSelection(out);
    return out;
}

// The draws come from random_, which expansion, reduction and relabelling use as well, so a pick
// also shifts what those draw next.
ScreeningOutcome ScreeningEngine::RandomReds() {
    RandomPick(redStates_, redPickCount_, random_);
    return RedsPicked();
}

ScreeningOutcome ScreeningEngine::ClearReds() {
    ClearBalls(redStates_);
    return RedsPicked();
}

ScreeningOutcome ScreeningEngine::SmartReds(const BallStats& stats) {
    SmartPick(redStates_, redPickCount_, stats);
    return RedsPicked();
}

ScreeningOutcome ScreeningEngine::RandomBlues() {
    RandomPick(blueStates_, bluePickCount_, random_);
    return BluesPicked();
}

ScreeningOutcome ScreeningEngine::ClearBlues() {
    ClearBalls(blueStates_);
    return BluesPicked();
}

ScreeningOutcome ScreeningEngine::SmartBlues(const BallStats& stats) {
    SmartPick(blueStates_, bluePickCount_, stats);
    return BluesPicked();
}

// --- Expansion ------------------------------------------------------------------

ScreeningOutcome ScreeningEngine::SetExpansionMode(ExpansionMode mode) {
    // The enum is checked as a number, because a cast value can lie outside the named modes; such
    // a value changes nothing.
    ScreeningOutcome out;
    const int value = static_cast<int>(mode);
    if (value < 0 || value >= kExpansionModeCount) return out;
    expansionMode_ = mode;
    // Both updates count and reduce, and the result of the second stands. The expansion list is
    // not rebuilt here; if it is the shown one, ShownListFreshness reports it as outdated.
    DoUpdateRedSelection(out);
    DoUpdateBlueSelection(out);
    return out;
}

ScreeningOutcome ScreeningEngine::ExpandButton() {
    ScreeningOutcome out;
    if (CheckExpandable(out)) DoExpandCompound(true, out);
    return out;
}

ScreeningOutcome ScreeningEngine::ExpandCompound(bool show) {
    ScreeningOutcome out;
    DoExpandCompound(show, out);
    return out;
}

// With `show` the expansion becomes the shown list; without it, the page hears of the new content
// only if the expansion is shown already. The filter uses the second way to refresh its source
// without switching lists.
void ScreeningEngine::DoExpandCompound(bool show, ScreeningOutcome& out) {
    // Compounds beyond 25 reds are never expanded: they would not fit the list.
    if (selection_.redCount > kMaxExpandableReds) {
        lists_.expansion.set_length(0);
    } else {
        // The namespace is needed: inside the class the plain name would find the member function
        // of the same name.
        mirelk::ExpandCompound(selection_, expansionMode_, random_, lists_.expansion, combinations_);
    }
    if (show) {
        Show(ShownList::Expansion, out);
    } else {
        ReportIfShown(ShownList::Expansion, out);
    }
}

// --- Reduction ------------------------------------------------------------------

ScreeningOutcome ScreeningEngine::SetReductionMode(ReductionMode mode) {
    ScreeningOutcome out;
    const int value = static_cast<int>(mode);
    if (value < 0 || value >= kReductionModeCount) return out;
    reductionMode_ = mode;
    // Reducing at once keeps the list in step with the mode, at the price of the water numbers
    // going back to 0.
    DoReduceByWheel(out);
    return out;
}

ScreeningOutcome ScreeningEngine::SetGuarantee(WheelGuarantee guarantee) {
    ScreeningOutcome out;
    const int value = static_cast<int>(guarantee);
    if (value < 0 || value >= kGuaranteeChoices) return out;
    guarantee_ = guarantee;
    DoReduceByWheel(out);
    return out;
}

ScreeningOutcome ScreeningEngine::ReduceByWheel() {
    ScreeningOutcome out;
    DoReduceByWheel(out);
    return out;
}

// Makes the reduction list anew from the table for the current guarantee and number of reds. The
// water numbers are cleared before the countable test, so they are 0 afterwards even when no
// reduction is made. Callers that want to keep them, such as CoverageRateChanged and Restore, have
// to set them again after this call.
void ScreeningEngine::DoReduceByWheel(ScreeningOutcome& out) {
    water1_ = water2_ = 0;
    out.water1Position = 0;
    out.water2Position = 0;
    out.waterLabel = std::string();
    if (!selection_.IsCountable()) return;

    filteredFigures_.reset();  // a new reduction: the filtered one no longer stands beside it
    const WheelTable table = ReductionTable(guarantee_, selection_.redCount);
    // Where there is no table for this number of reds, `data` is null and no row is used.
    const int rows = table.data != nullptr ? RowsUsed(table.rows, coverageRate()) : 0;
    ReduceWithTable(table, rows, selection_, reductionMode_, expansionMode_, random_, lists_.reduction);
    out.reductionLabel = texts::ReductionLabel(lists_.reduction.length(), expandedCount_);
    ReportIfShown(ShownList::Reduction, out);
}

// Shows the reduction with the numbers as the table gives them, without the random relabelling of
// ShuffleReduction.
ScreeningOutcome ScreeningEngine::DefaultReduction() {
    ScreeningOutcome out;
    if (!CheckExpandable(out)) return out;
    DoReduceByWheel(out);
    Show(ShownList::Reduction, out);
    return out;
}

// Reduces afresh first, so the relabelling is applied to the table's own tickets and not on top of
// an earlier shuffle. The water numbers go back to 0 with it.
ScreeningOutcome ScreeningEngine::ShuffleReduction() {
    ScreeningOutcome out;
    DoReduceByWheel(out);
    relabelling_ = DrawRelabelling(selection_, reductionMode_, random_);
    // With bankers, a ticket starts with them and only the normal reds behind may be exchanged and
    // sorted: with 2 bankers, positions 2 to 5.
    const int first = reductionMode_ == ReductionMode::Standard ? 0 : selection_.bankerCount;
    ApplyRelabelling(relabelling_, first, lists_.reduction);
    Show(ShownList::Reduction, out);
    return out;
}

// --- Water ------------------------------------------------------------------------

int ScreeningEngine::waterCount() const {
    // Calculated from the reduction's length and not read from the water list, so the number is
    // known before any water is injected.
    return lists_.reduction.length() * WaterFactor(WaterNumberCount(water1_, water2_));
}

// Takes over the choice made in one of the two boxes. The position is the red number itself, with
// 0 for none. A number that is already a chosen red, or that the other box holds, is refused by
// setting this box back to 0. The resulting position is reported in each case, so the control
// shows what the engine holds.
ScreeningOutcome ScreeningEngine::WaterChoiceClosed(WaterBox box, int position) {
    ScreeningOutcome out;
    if (position < 0 || position >= kWaterPositions) return out;
    int& chosen = box == WaterBox::First ? water1_ : water2_;
    const int other = box == WaterBox::First ? water2_ : water1_;
    chosen = position;
    if (position > 0) {
        // Only the first redCount entries of allReds are compared. With reds 5 and 12 chosen,
        // position 12 meets an equal entry and the choice becomes 0.
        for (int i = 0; i < selection_.redCount; ++i) {
            if (selection_.allReds[static_cast<size_t>(i)] == position) {
                out.status = texts::kWaterIsChosenRed;
                chosen = 0;
            }
        }
        // The same number twice would put it twice into every new ticket.
        if (chosen != 0 && chosen == other) {
            out.status = texts::kWaterTwiceSame;
            chosen = 0;
        }
    }
    (box == WaterBox::First ? out.water1Position : out.water2Position) = chosen;
    DoUpdateWaterCount(out);
    return out;
}

ScreeningOutcome ScreeningEngine::UpdateWaterCount() {
    ScreeningOutcome out;
    DoUpdateWaterCount(out);
    return out;
}

// Has to run after each change of the water numbers or of the reduction's length, as the label is
// calculated from both.
void ScreeningEngine::DoUpdateWaterCount(ScreeningOutcome& out) {
    const int a = WaterNumberCount(water1_, water2_);
    // With both choices back at "0" there is no water count to show.
    out.waterLabel = a > 0 ? texts::WaterLabel(waterCount(), WaterFactor(a)) : std::string();
}

ScreeningOutcome ScreeningEngine::InjectWaterButton() {
    ScreeningOutcome out;
    if (CheckExpandable(out)) DoInjectWater(true, out);
    return out;
}

ScreeningOutcome ScreeningEngine::InjectWater(bool show) {
    ScreeningOutcome out;
    DoInjectWater(show, out);
    return out;
}

// Works on the reduction list as it stands, shuffled or not, and does not reduce first: that would
// clear the very water numbers it is about to use.
void ScreeningEngine::DoInjectWater(bool show, ScreeningOutcome& out) {
    mirelk::InjectWater(lists_.reduction, water1_, water2_, lists_.water);
    if (show) {
        Show(ShownList::Water, out);
    } else {
        ReportIfShown(ShownList::Water, out);
    }
}

// --- Filter -------------------------------------------------------------------------

void ScreeningEngine::SetKeepFunnel(bool keep) {
    // Switching on records nothing yet; the funnel is filled by the next filter run. Switching off
    // drops the recorded one at once.
    keepFunnel_ = keep;
    if (!keep) funnel_.reset();
}

// Works on its arguments alone, so neither the lists nor the filter of the shown list change.
ConditionBacktest ScreeningEngine::Backtest(const DrawHistory& history, int window, const ConditionFilter& filter) {
    return RunConditionBacktest(filter, history, window);
}

// Starts a filter run on the given source after checking that it can give a result. A refusal
// comes with a status text, except for None, and leaves filterSource_ as it was. That matters
// because InputsOf reads filterSource_ to judge a filtered list that is still shown.
ScreeningOutcome ScreeningEngine::FilterCommand(FilterSource source, const ConditionFilter& filter,
                                                const std::function<void(std::string_view)>& started) {
    ScreeningOutcome out;
    int sourceCount = 0;
    switch (source) {
        // The expansion and water lists may not have been made yet, so their sizes come from
        // calculated counts and not from list lengths.
        case FilterSource::Expansion: sourceCount = expandedCount_; break;
        case FilterSource::Reduction: sourceCount = reducedCount(); break;
        case FilterSource::Water: sourceCount = waterCount(); break;
        case FilterSource::None: return out;
    }
    if (FirstCrossedCondition(filter) >= 0) {
        out.status = texts::kFilterBoundsCrossed;
        return out;
    }
    if (sourceCount == 0) {
        out.status = texts::kFilterNothingToFilter;
        return out;
    }
    // The expanded count can be above 0 for such a selection, but DoExpandCompound would leave the
    // list empty; without this test the filter would run on nothing.
    if (source == FilterSource::Expansion && selection_.redCount > kMaxExpandableReds) {
        out.status = texts::kTooManyReds;
        return out;
    }
    filterSource_ = source;
    DoRunConditionFilter(filter, started, out);
    return out;
}

// Filters again with the source of the last accepted FilterCommand, without that command's checks.
ScreeningOutcome ScreeningEngine::RunConditionFilter(const ConditionFilter& filter,
                                                     const std::function<void(std::string_view)>& started) {
    ScreeningOutcome out;
    DoRunConditionFilter(filter, started, out);
    return out;
}

// Refreshes the source list where needed, filters it into lists_.filtered and shows the result.
// `started` may be empty; otherwise it is called once the source is ready and before the filtering
// begins.
void ScreeningEngine::DoRunConditionFilter(const ConditionFilter& filter,
                                           const std::function<void(std::string_view)>& started,
                                           ScreeningOutcome& out) {
    listFilter_.SetFilter(filter);
    filteredFigures_.reset();
    FilterFunnel recorded;
    FilterFunnel* funnel = keepFunnel_ ? &recorded : nullptr;
    int sourceCount = 0;
    switch (filterSource_) {
        case FilterSource::Expansion:
            // The expansion is made anew on each run. In Random mode this draws new blues, so
            // running the same filter twice can keep different tickets.
            DoExpandCompound(false, out);
            sourceCount = expandedCount_;
            if (started) started(texts::kFilterStarted);
            // Every expansion repeats its red combinations with the period of
            // their number, so each is judged once; Product gives each period one blue.
            if (expansionMode_ == ExpansionMode::Product) {
                // With 7 reds, no banker and 2 blues there are 7 red combinations and 14 tickets:
                // ticket i + 7 has the reds of ticket i and the other blue.
                listFilter_.FilterProduct(lists_.expansion, RedCombinationCount(selection_), lists_.filtered, funnel);
            } else {
                listFilter_.FilterPeriodic(lists_.expansion, RedCombinationCount(selection_), lists_.filtered, funnel);
            }
            break;
        case FilterSource::Reduction:
            sourceCount = reducedCount();
            if (started) started(texts::kFilterStarted);
            // The reduction is filtered as it stands, so a shuffled one stays shuffled. Reducing
            // again here would undo the relabelling.
            listFilter_.Filter(lists_.reduction, lists_.filtered, funnel);
            break;
        case FilterSource::Water:
            // The water list is only made on request, so it may be older than the reduction or the
            // chosen water numbers; it is rebuilt before it is filtered.
            DoInjectWater(false, out);
            sourceCount = waterCount();
            if (started) started(texts::kFilterStarted);
            listFilter_.Filter(lists_.water, lists_.filtered, funnel);
            break;
        // Leaves the shown list and shownFilter_ as they were, since no new list was made.
        case FilterSource::None: return;
    }
    // Recorded only once a list was really filtered with it; ShownListFreshness and
    // MeasureFilteredReduction take it as the filter behind the shown list.
    shownFilter_ = filter;
    if (funnel) {
        funnel_ = recorded;
    } else {
        // A funnel of an earlier run must not stay beside a list it was not counted on.
        funnel_.reset();
    }
    Show(ShownList::Filtered, out);
    out.filterLabel = texts::FilterLabel(lists_.filtered.length(), sourceCount);
}

// --- Output ---------------------------------------------------------------------------

ScreeningOutcome ScreeningEngine::SetSeparators(Separators separators) {
    // No list has to be rebuilt: tickets are turned into text when they are read, so the next
    // RowTicketText, export or copy uses the new separators.
    ScreeningOutcome out;
    separators_ = separators;
    out.separatorsChanged = true;
    return out;
}

std::string ScreeningEngine::RowNumberText(int row) const { return texts::RowNumber(row); }

// Rows count from 0; a row outside the shown list gives empty text.
std::string ScreeningEngine::RowTicketText(int row) const {
    const auto tickets = shownTickets();
    if (row < 0 || static_cast<size_t>(row) >= tickets.size()) return {};
    return FormatTicket(tickets[static_cast<size_t>(row)], separators_);
}

ScreeningOutcome ScreeningEngine::ExportTickets(const std::filesystem::path& directory, const LocalTimeStamp& now) {
    ScreeningOutcome out;
    if (shownTickets().empty()) {
        out.status = texts::kNothingToExport;
        return out;
    }
    NewFileWriter writer;
    // Each step runs only if the one before succeeded, and the file counts as written only after
    // Finish. A failure at any step is reported with the writer's error text.
    const bool written = writer.Create(directory, ExportFileStem(now), ".txt") &&
                         WriteTicketLines(shownTickets(), separators_, writer) && writer.Finish();
    if (!written) {
        out.status = std::string(texts::kCreateFileFailed) + writer.error();
        return out;
    }
    out.writtenFile = writer.path();
    out.status = std::string(texts::kExported) + writer.path().string();
    return out;
}

// Reads the shown list while it streams, so that list must not be rebuilt before the call returns.
// The status is set only on success; a caller has to look at `ok` to learn of a copy that did not
// complete.
ScreeningEngine::ClipboardCopy ScreeningEngine::CopyTicketsToClipboard(const TicketTextSink& sink,
                                                                       const RunControl& control) const {
    ClipboardCopy copy;
    copy.ok = StreamTicketLines(shownTickets(), separators_, sink, control);
    if (copy.ok) copy.outcome.status = texts::kCopiedToClipboard;
    return copy;
}

// Saves the choices, not the lists or the pick counts, which are worked out again on loading. The
// modes go out as the numbers of their enums, so renumbering an enum would change the meaning of
// files already saved.
ScreeningOutcome ScreeningEngine::SaveScheme(const std::filesystem::path& directory, const LocalTimeStamp& now) const {
    ScreeningOutcome out;
    SchemeData scheme;
    scheme.reds = redStates_;
    scheme.blues = blueStates_;
    scheme.expansionMode = static_cast<int>(expansionMode_);
    scheme.guarantee = static_cast<int>(guarantee_);
    scheme.water1 = water1_;
    scheme.water2 = water2_;
    scheme.reductionMode = static_cast<int>(reductionMode_);

    NewFileWriter writer;
    const bool written =
        writer.Create(directory, SchemeFileStem(now), ".sch") && writer.Write(FormatScheme(scheme)) && writer.Finish();
    if (!written) {
        out.status = std::string(texts::kCreateFileFailed) + writer.error();
        return out;
    }
    out.writtenFile = writer.path();
    out.status = std::string(texts::kSchemeSaved) + writer.path().string();
    return out;
}

// Reads, decodes and checks the whole file before the first member is changed, so a failed load
// leaves the page's state as it was. A read failure gives a status text only, a format failure a
// message box as well.
ScreeningOutcome ScreeningEngine::LoadScheme(const std::filesystem::path& file) {
    ScreeningOutcome out;
    FileError error;
    const auto bytes = ReadBoundedFile(file, kMaxSchemeFileBytes, &error);
    if (!bytes) {
        std::printf("%s%s\n", std::string(texts::kFileOpenFailedDiagnostic).c_str(), error.text.c_str());
        std::fflush(stdout);
        out.status = error.text;
        return out;
    }
    SchemeData scheme;
    if (!ParseScheme(DecodeTextFile(*bytes), scheme)) {
        out.status = texts::kSchemeLoading;
        out.messageBox = texts::kSchemeFormatError;
        return out;
    }

    redStates_ = scheme.reds;
    blueStates_ = scheme.blues;
    expansionMode_ = static_cast<ExpansionMode>(scheme.expansionMode);
    guarantee_ = static_cast<WheelGuarantee>(scheme.guarantee);
    water1_ = scheme.water1;
    water2_ = scheme.water2;
    reductionMode_ = static_cast<ReductionMode>(scheme.reductionMode);
    // Reported before the updates below, so that the zeros of a reduction can replace them in
    // `out`.
    out.water1Position = water1_;
    out.water2Position = water2_;
    out.redBallsChanged = out.blueBallsChanged = true;
    out.modeControlsChanged = true;
    // A countable selection reduces again here, which puts the water choice back to "0".
    DoUpdateRedSelection(out);
    // The red update counted with the blues from before the load. This one counts with both zones
    // loaded, so its figures are the ones that stand.
    DoUpdateBlueSelection(out);
    out.status = texts::kSchemeLoaded;
    return out;
}

// --- Selection state ---------------------------------------------------------------

namespace {

// Tests the numbers behind the enum, since a stored state can hold values that no enumerator has.
// `highest` is Banker for reds and Selected for blues, which refuses a blue banker.
template <size_t N>
bool BallStatesValid(const std::array<BallState, N>& states, BallState highest) {
    return std::all_of(states.begin(), states.end(), [highest](BallState s) {
        return static_cast<int>(s) >= 0 && static_cast<int>(s) <= static_cast<int>(highest);
    });
}

// The pick counts may equal the full number of balls, hence the + 1 for the exclusive bound: for
// reds, 33 passes and 34 does not.
bool StateValid(const ScreeningState& s) {
    const auto within = [](int value, int size) { return value >= 0 && value < size; };
    return BallStatesValid(s.reds, BallState::Banker) && BallStatesValid(s.blues, BallState::Selected) &&
           within(s.redPickCount, kRedMax + 1) && within(s.bluePickCount, kBlueMax + 1) &&
           within(static_cast<int>(s.expansionMode), kExpansionModeCount) &&
           within(static_cast<int>(s.guarantee), kGuaranteeChoices) &&
           within(static_cast<int>(s.reductionMode), kReductionModeCount) && within(s.water1, kWaterPositions) &&
           within(s.water2, kWaterPositions);
}

}  // namespace

// The narrow casts lose nothing: pick counts reach at most 33 and 16, and water numbers stay below
// kWaterPositions. InputsOf starts from this state, so a field added here also takes part in the
// freshness check unless it is neutralised there.
ScreeningState ScreeningEngine::State() const {
    ScreeningState s;
    s.reds = redStates_;
    s.blues = blueStates_;
    s.redPickCount = static_cast<std::int8_t>(redPickCount_);
    s.bluePickCount = static_cast<std::int8_t>(bluePickCount_);
    s.expansionMode = expansionMode_;
    s.guarantee = guarantee_;
    s.reductionMode = reductionMode_;
    s.water1 = static_cast<std::int8_t>(water1_);
    s.water2 = static_cast<std::int8_t>(water2_);
    return s;
}

// Puts back a state taken by State(). An invalid one is refused as a whole, with an outcome that
// reports no change. The lists are not part of the state; only the reduction is made again.
ScreeningOutcome ScreeningEngine::Restore(const ScreeningState& state) {
    ScreeningOutcome out;
    if (!StateValid(state)) return out;
    redStates_ = state.reds;
    blueStates_ = state.blues;
    expansionMode_ = state.expansionMode;
    guarantee_ = state.guarantee;
    reductionMode_ = state.reductionMode;
    out.redBallsChanged = out.blueBallsChanged = true;
    out.modeControlsChanged = true;
    // The recount reduces again, which puts the water numbers back to "0" and
    // the pick counts to the selection's: the state's own come after it.
    RebuildReds(selection_, redStates_);
    RebuildBlues(selection_, blueStates_);
    // Both zones are rebuilt before this one call, so the count never sees new reds with old blues
    // and the reduction runs no more than once.
    DoCountTickets(out);
    redPickCount_ = state.redPickCount;
    bluePickCount_ = state.bluePickCount;
    water1_ = state.water1;
    water2_ = state.water2;
    out.redCountPosition = redPickCount_;
    out.blueCountPosition = bluePickCount_;
    out.water1Position = water1_;
    out.water2Position = water2_;
    // The reduction cleared the water label along with the numbers, so it is worked out again from
    // the restored ones.
    DoUpdateWaterCount(out);
    return out;
}

// To be called after the rate has changed: the reduction reads the new rate itself through
// coverageRate().
ScreeningOutcome ScreeningEngine::CoverageRateChanged() {
    ScreeningOutcome out;
    // A reduction puts the water numbers back to "0"; a new rate is no new
    // selection, so the player's water numbers stay.
    const int water1 = water1_;
    const int water2 = water2_;
    // Also sets the water positions and the label in `out` to their cleared values, which the
    // lines below replace.
    DoReduceByWheel(out);
    water1_ = water1;
    water2_ = water2;
    out.water1Position = water1_;
    out.water2Position = water2_;
    DoUpdateWaterCount(out);
    return out;
}

// True only while the shown list is a non-empty filtered one made from a standard reduction. These
// are the conditions under which MeasureFilteredReduction gives figures.
bool ScreeningEngine::HasFilteredReductionToMeasure() const {
    return shownList_ == ShownList::Filtered && filterSource_ == FilterSource::Reduction &&
           reductionMode_ == ReductionMode::Standard && selection_.IsCountable() && lists_.filtered.length() > 0;
}

// Changes nothing in the engine and returns the figures; they reach the tip only through
// SetFilteredReductionFigures. It uses shownFilter_, the filter the list was made with, and not
// one the player may have altered since. With nothing to measure it returns an empty
// WheelCoverage.
WheelCoverage ScreeningEngine::MeasureFilteredReduction() const {
    if (!HasFilteredReductionToMeasure()) return {};
    return SsqFilteredWheelFigures(
        SsqGuarantee(guarantee_),
        std::span<const int>(selection_.allReds.data(), static_cast<size_t>(selection_.redCount)),
        std::span<const int>(selection_.blues.data(), static_cast<size_t>(selection_.blueCount)), shownFilter_,
        lists_.filtered.tickets());
}

// The figures stay until the next reduction of a countable selection or the next filter run, both
// of which drop them.
void ScreeningEngine::SetFilteredReductionFigures(const WheelCoverage& figures) { filteredFigures_ = figures; }

// Joins the figures of the full wheel and, where they have been set, those of the filtered
// reduction. The text is empty for a selection that cannot be counted and for the banker mode.
std::string ScreeningEngine::CoverageTipText() const {
    if (!selection_.IsCountable() || reductionMode_ != ReductionMode::Standard) return {};
    const Guarantee g = SsqGuarantee(guarantee_);
    std::string tip = texts::WheelFiguresText(
        g, MeasureWheelFigures(FindReductionWheel(g, selection_.redCount), coverageRate()), false);
    if (filteredFigures_) {
        const std::string filtered = texts::WheelFiguresText(g, *filteredFigures_, true);
        // The line break is added only between two texts, so the tip never begins with an empty
        // line when the full wheel has no figures.
        if (!filtered.empty()) tip += (tip.empty() ? "" : "\n") + filtered;
    }
    return tip;
}

// Takes over just the separators. The coverage rate comes through the source given at
// construction, and CoverageRateChanged is the call that acts on it.
ScreeningOutcome ScreeningEngine::ApplySettings(const AppSettings& settings) {
    ScreeningOutcome out;
    separators_ = Separators{settings.numberSeparator, settings.zoneSeparator};
    out.separatorsChanged = true;
    return out;
}

}  // namespace mirelk
