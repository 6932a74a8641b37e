#pragma once
// The compound screening engine: the state of the compound screening page and
// every operation on it, without any user interface. The page forwards its
// events here and shows what the returned ScreeningOutcome names; the command
// line drives the same operations. Texts come from screening_texts.h.
//
// The engine keeps no copy of the settings the window shares: the condition
// filter (with its tolerance) is passed to the operations that use it, and the
// coverage rate is read, when a reduction runs, from the source handed to the
// constructor (the page reads the workspace's; the command line its option).

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/condition_backtest.h"
#include "core/condition_filter.h"
#include "core/stats.h"
#include "core/text.h"
#include "screening/new_file.h"
#include "screening/reduction.h"
#include "screening/screening_outcome.h"
#include "screening/screening_random.h"
#include "screening/screening_types.h"
#include "screening/selection.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_output.h"
#include "screening/ticket_store.h"
#include "screening/wheel_tables.h"

namespace mirelk {

struct AppSettings;

using ConditionFlags = std::array<int, kConditionCount>;      // Check1..Check20
using BoundPositions = std::array<int, 2 * kConditionCount>;  // Sel1..Sel40: lower, upper per condition

// PerCover 0..5 of the settings page, read at every reduction.
using CoverageRateSource = std::function<int()>;

// What the page's selection controls show: the balls, the pick counts, the
// expansion mode, the guarantee, the reduction mode and the water numbers. Small
// and plain, so an undo step can keep one before and one after its change; the
// counts, lists and tooltips follow from it. The condition filter, tolerance and
// coverage rate are not part of it: the window keeps them in its settings.
struct ScreeningState {
    RedBallStates reds{};
    BlueBallStates blues{};
    std::int8_t redPickCount = 0;
    std::int8_t bluePickCount = 0;
    ExpansionMode expansionMode = ExpansionMode::Product;
    WheelGuarantee guarantee = WheelGuarantee::Hit6Keep5;
    ReductionMode reductionMode = ReductionMode::Standard;
    std::int8_t water1 = 0;
    std::int8_t water2 = 0;

    bool operator==(const ScreeningState&) const = default;
};

class ScreeningEngine {
public:
    // Seeds the generator from the system's entropy and the clock. Without a
    // coverage source every reduction uses all rows of its table (PerCover 0).
    explicit ScreeningEngine(CoverageRateSource coverageRate = {});
    // A fixed seed, for reproducible runs.
    explicit ScreeningEngine(std::uint64_t seed, CoverageRateSource coverageRate = {});
    void SetSeed(std::uint64_t seed);

    // --- Ball buttons and the selection -------------------------------------
    // red 1..33, blue 1..16; other numbers are ignored.
    ScreeningOutcome RedLeftClick(int red);
    ScreeningOutcome RedRightClick(int red);  // with the six-banker limit
    ScreeningOutcome BlueClick(int blue);
    ScreeningOutcome UpdateRedSelection();
    ScreeningOutcome UpdateBlueSelection();
    ScreeningOutcome CountTickets();

    // --- Quick picks ---------------------------------------------------------
    void SetRedPickCount(int count);   // "redCountCombo", 0..33
    void SetBluePickCount(int count);  // "blueCountCombo", 0..16
    ScreeningOutcome RandomReds();
    ScreeningOutcome ClearReds();
    ScreeningOutcome SmartReds(const BallStats& stats);
    ScreeningOutcome RandomBlues();
    ScreeningOutcome ClearBlues();
    ScreeningOutcome SmartBlues(const BallStats& stats);

    // --- Expansion -------------------------------------------------------------
    ScreeningOutcome SetExpansionMode(ExpansionMode mode);  // "expansionModeCombo"
    ScreeningOutcome ExpandButton();                        // "复式展开": checks, then ExpandCompound(true)
    ScreeningOutcome ExpandCompound(bool show);

    // --- Wheel reduction -------------------------------------------------------
    ScreeningOutcome SetReductionMode(ReductionMode mode);    // radio click
    ScreeningOutcome SetGuarantee(WheelGuarantee guarantee);  // "guaranteeCombo"
    ScreeningOutcome ReduceByWheel();
    ScreeningOutcome DefaultReduction();  // "默认缩水结果"
    ScreeningOutcome ShuffleReduction();  // "换一组并输出"

    // --- Water injection -------------------------------------------------------
    // A water drop-down closed with `position` (0..33) selected; refuses a chosen
    // red and the number the other drop-down holds.
    ScreeningOutcome WaterChoiceClosed(WaterBox box, int position);
    ScreeningOutcome UpdateWaterCount();
    ScreeningOutcome InjectWaterButton();  // "输出注水结果": checks, then InjectWater(true)
    ScreeningOutcome InjectWater(bool show);

    // --- Condition filter ------------------------------------------------------
    // A menu command "过滤全复式" / "过滤缩水结果" / "过滤注水结果" with `filter`
    // (its tolerance included): checks, then RunConditionFilter. `started` is
    // called with the interim "filterLabel" text just before the passes begin, so
    // the page can repaint it.
    ScreeningOutcome FilterCommand(FilterSource source, const ConditionFilter& filter,
                                   const std::function<void(std::string_view)>& started = {});
    ScreeningOutcome RunConditionFilter(const ConditionFilter& filter,
                                        const std::function<void(std::string_view)>& started = {});
    // Whether filter runs record their removal funnel (off by default: the plain
    // passes). The funnel of the last run that recorded one stays readable until
    // the next filter run; a run without it, or switching it off, drops it.
    void SetKeepFunnel(bool keep);
    bool keepFunnel() const { return keepFunnel_; }
    const std::optional<FilterFunnel>& funnel() const { return funnel_; }
    // The backtest of `filter` over the newest `window` draws of `history`. The
    // tooltip texts are in screening/backtest_texts.h.
    static ConditionBacktest Backtest(const DrawHistory& history, int window, const ConditionFilter& filter);

    // --- Output ----------------------------------------------------------------
    ScreeningOutcome SetSeparators(Separators separators);  // "numberSeparatorCombo" and "redBlueSeparatorCombo"
    // Result list rows: column 0 and column 1 ("" past the shown list's end).
    std::string RowNumberText(int row) const;
    std::string RowTicketText(int row) const;
    // "结果导出文件": a new file "YYYYMMDDhhmmss.txt" in `directory`.
    ScreeningOutcome ExportTickets(const std::filesystem::path& directory, const LocalTimeStamp& now);
    // "结果至剪贴板": hands the bytes the page puts on the clipboard to `sink` in
    // blocks (see StreamTicketLines), on any thread while the shown list stays
    // as it is. Cancelled or refused by `sink`: no status, and `ok` false.
    struct ClipboardCopy {
        bool ok = false;
        ScreeningOutcome outcome;
    };
    ClipboardCopy CopyTicketsToClipboard(const TicketTextSink& sink, const RunControl& control = {}) const;
    // "保存复式选号": a new file "YYYYMMDD-hhmmss.sch" in `directory`.
    ScreeningOutcome SaveScheme(const std::filesystem::path& directory, const LocalTimeStamp& now) const;
    // "载入复式选号" once the user has chosen `file`. All or nothing.
    ScreeningOutcome LoadScheme(const std::filesystem::path& file);

    // A new coverage rate: reduces again, keeping the water numbers chosen.
    ScreeningOutcome CoverageRateChanged();

    // Whether the shown list still follows from the selection, the coverage
    // rate and (for the filtered list) `filter`. Lists the engine keeps in step
    // by itself (the reduction follows every click) are always current.
    ListFreshness ShownListFreshness(const ConditionFilter& filter) const;

    // The coverage tooltip of the reduction (screening_texts::WheelFiguresText of
    // MeasureWheelFigures) for the current selection, guarantee and coverage
    // rate, with the filtered figures on a second line when measured. Empty when nothing is
    // reduced, and in WithBankers mode, where only part of the table's rows
    // qualify and the table's own figures would overstate the coverage.
    std::string CoverageTipText() const;
    // After a filter of the standard reduction, the tooltip adds its figures over
    // the draws that pass the filter. Measuring filters every red set with every
    // blue (a tenth of a second on many reds), so the window runs
    // MeasureFilteredReduction in a job and hands the result back; a new
    // reduction or filter drops it.
    bool HasFilteredReductionToMeasure() const;
    WheelCoverage MeasureFilteredReduction() const;
    void SetFilteredReductionFigures(const WheelCoverage& figures);

    // The separators of the settings store (the rest of them the caller passes
    // where they are used).
    ScreeningOutcome ApplySettings(const AppSettings& settings);

    // --- State -------------------------------------------------------------------
    ScreeningState State() const;
    // Puts the selection back as `state` holds it and recounts everything that
    // follows from it (counts, reduction, water count, the shown reduction), as
    // the clicks that made it would have; the water numbers and pick counts are
    // those of `state`, not the ones a recount would leave. A state with a value
    // outside its control's range changes nothing and returns an empty outcome.
    ScreeningOutcome Restore(const ScreeningState& state);
    BallState redState(int red) const;
    BallState blueState(int blue) const;
    const RedBallStates& redStates() const { return redStates_; }
    const BlueBallStates& blueStates() const { return blueStates_; }
    const CompoundSelection& selection() const { return selection_; }
    int redPickCount() const { return redPickCount_; }
    int bluePickCount() const { return bluePickCount_; }
    ExpansionMode expansionMode() const { return expansionMode_; }
    WheelGuarantee guarantee() const { return guarantee_; }
    ReductionMode reductionMode() const { return reductionMode_; }
    // The coverage rate the next reduction uses.
    int coverageRate() const;
    int waterPosition(WaterBox box) const { return box == WaterBox::First ? water1_ : water2_; }
    Separators separators() const { return separators_; }
    const RelabelMap& relabelling() const { return relabelling_; }

    const ScreeningLists& lists() const { return lists_; }
    int expandedCount() const { return expandedCount_; }
    int reducedCount() const { return lists_.reduction.length(); }
    // Follows the reduction and the water choice, filled or not.
    int waterCount() const;
    int filteredCount() const { return lists_.filtered.length(); }
    ShownList shownList() const { return shownList_; }
    FilterSource filterSource() const { return filterSource_; }
    // The tickets the result list shows: the shown list up to its length.
    std::span<const Ticket> shownTickets() const;

private:
    // What a list was made from: the selection without the pick counts, and
    // the coverage rate, each only as far as that list depends on it.
    struct ListInputs {
        ScreeningState state;
        int coverageRate = 0;
        bool operator==(const ListInputs&) const = default;
    };
    ListInputs InputsOf(ShownList list) const;
    // Remembers what the shown list was made from, now that it has been made.
    void NoteShownListMade();

    const TicketStore* Store(ShownList list) const;
    void Show(ShownList list, ScreeningOutcome& out);
    void ReportIfShown(ShownList list, ScreeningOutcome& out);
    // The selection checks of "复式展开" and "输出注水结果"; false with the status set.
    bool CheckExpandable(ScreeningOutcome& out) const;

    void DoUpdateRedSelection(ScreeningOutcome& out);
    void DoUpdateBlueSelection(ScreeningOutcome& out);
    void DoCountTickets(ScreeningOutcome& out);
    void DoReduceByWheel(ScreeningOutcome& out);
    void DoExpandCompound(bool show, ScreeningOutcome& out);
    void DoInjectWater(bool show, ScreeningOutcome& out);
    void DoUpdateWaterCount(ScreeningOutcome& out);
    void DoRunConditionFilter(const ConditionFilter& filter, const std::function<void(std::string_view)>& started,
                              ScreeningOutcome& out);
    ScreeningOutcome RedClick(int red, BallState (*rule)(BallState));
    // After a quick pick changed the ball states: repaint and recount.
    ScreeningOutcome RedsPicked();
    ScreeningOutcome BluesPicked();

    ScreeningRandom random_;

    RedBallStates redStates_{};
    BlueBallStates blueStates_{};
    CompoundSelection selection_;
    int redPickCount_ = 0;
    int bluePickCount_ = 0;
    ExpansionMode expansionMode_ = ExpansionMode::Product;
    WheelGuarantee guarantee_ = WheelGuarantee::Hit6Keep5;
    ReductionMode reductionMode_ = ReductionMode::Standard;
    CoverageRateSource coverageRate_;
    int water1_ = 0;
    int water2_ = 0;
    Separators separators_{};
    RelabelMap relabelling_;

    ScreeningLists lists_;
    int expandedCount_ = 0;
    ShownList shownList_ = ShownList::None;
    FilterSource filterSource_ = FilterSource::None;
    ListInputs shownInputs_;
    ConditionFilter shownFilter_;  // the filter of the run that made the filtered list
    bool keepFunnel_ = false;
    std::optional<FilterFunnel> funnel_;
    // The figures of the filtered reduction over the draws that pass the filter,
    // measured in the filter's job; empty unless the reduction was filtered last.
    std::optional<WheelCoverage> filteredFigures_;

    // Scratch kept between runs so that big runs allocate nothing.
    std::vector<std::uint64_t> combinations_;
    TicketListFilter listFilter_;
};

}  // namespace mirelk
