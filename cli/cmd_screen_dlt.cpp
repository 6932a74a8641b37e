// screen --game dlt: the 大乐透 compound through the 大乐透 expansion and filter,
// printing what the 双色球 screen prints: one ticket a line, the count and cost
// label, the filter label and, with --guarantee, the wheel's figures on standard error.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/dlt_filter_args.h"
#include "cli/dlt_wheel_args.h"
#include "cli/filter_args.h"
#include "cli/screen_dlt.h"
#include "cli/screen_wheel_figures.h"
#include "cli/screening_args.h"
#include "cli/shown_text.h"
#include "cli/ticket_lines_out.h"
#include "core/condition_sets.h"
#include "screening/backtest_texts.h"
#include "screening/dlt_compound.h"
#include "screening/dlt_filter.h"
#include "screening/screening_texts.h"
#include "screening/ticket_output.h"

namespace mirelk::cli {

namespace {
// The 双色球 options with no 大乐透 meaning: the pick options name their
// 大乐透 counterparts, the others (blue expansion, the banker reduction,
// water, the seed of its random choices) are refused as 双色球 only.
// --guarantee and --cover take the front wheel reduction.
constexpr const char* kSsqPickOptions[] = {"reds", "bankers", "blues"};
constexpr const char* kSsqOnlyOptions[] = {"mode", "with-bankers", "water", "list", "shuffle", "seed"};

// Filled by ParseDltScreenOptions, except fileFilter, which RunDltScreen reads beforehand. The
// initial values describe a plain screen: no filter and no funnel. An empty wheel.guarantee means
// the full expansion is kept.
struct DltScreenOptions {
    std::vector<int> front, frontBankers, back, backBankers;
    std::string filter = "none";
    bool filtered = false;
    bool funnel = false;
    DltConditionFilter conditions;  // when filtered: without the previous draw
    DltConditionFilter fileFilter;  // --filter FILE: its section "GuoLvDlt"
    Separators separators;
    DltWheelOptions wheel;  // --guarantee: the front wheel reduction
};

// Returns an empty string on success and the usage message otherwise. On an error o may be half
// filled, so the caller has to stop there. When --filter names a file, o.fileFilter must already
// hold its content, because BuildDltFilterFromArgs takes it from there.
std::string ParseDltScreenOptions(const Args& args, DltScreenOptions& o) {
    if (!args.Positional().empty()) return texts::UnexpectedArgument(args.Positional()[0]);
    // These two loops run before the check for --front and --back. Someone who types --reds with
    // --game dlt is thus told about that option, not about a missing --front.
    for (const char* name : kSsqPickOptions)
        if (args.Has(name)) return texts::SsqPickOptionForDlt(name);
    for (const char* name : kSsqOnlyOptions)
        if (args.Has(name)) return texts::SsqOnlyOptionForDlt(name);
    const auto front = args.Value("front");
    const auto back = args.Value("back");
    if (!front || !back) return texts::Required("--front 与 --back");
    const auto frontList = ParseBallListArg(*front, DltShape::kFrontPool);
    if (!frontList) return texts::kDltFrontList;
    const auto backList = ParseBallListArg(*back, DltShape::kBackPool);
    if (!backList) return texts::kDltBackList;
    o.front = *frontList;
    o.back = *backList;
    if (const auto bankers = args.Value("front-bankers")) {
        const auto list = ParseBallListArg(*bankers, DltShape::kFrontPool);
        // The size is checked here because ParseBallListArg is given just the pool. Four front
        // bankers leave one of the five front places open, and one back banker leaves one of the
        // two back places.
        if (!list || list->size() > static_cast<size_t>(kDltMaxFrontBankers)) return texts::kDltFrontBankers;
        o.frontBankers = *list;
    }
    if (const auto bankers = args.Value("back-bankers")) {
        const auto list = ParseBallListArg(*bankers, DltShape::kBackPool);
        if (!list || list->size() > static_cast<size_t>(kDltMaxBackBankers)) return texts::kDltBackBankers;
        o.backBankers = *list;
    }
    if (const auto filter = args.Value("filter")) o.filter = *filter;
    // A filter can come from --filter or from the set and group options alone, so o.filter may
    // still be "none" while filtered is true. Later steps must test filtered, not the name.
    o.filtered = o.filter != "none" || HasSetOrGroupArgs(args);
    o.funnel = args.Has("funnel");
    if (o.funnel && !o.filtered) return "--funnel 需要 --filter default、--allow 或 --group";
    if (args.Has("tolerance") && !o.filtered) return "--tolerance 需要 --filter default、--allow 或 --group";
    if (std::string error = BuildDltFilterFromArgs(args, o.filter, o.conditions, o.fileFilter); !error.empty())
        return error;
    if (std::string error = ParseSeparatorArgs(args, o.separators); !error.empty()) return error;
    return ParseDltWheelArgs(args, o.wheel);
}

// Turns the number lists into one state per ball. Ball n sits at index n - 1, so the lists must
// already be limited to 1..35 and 1..12, as ParseDltScreenOptions asks of ParseBallListArg.
DltCompound CompoundOf(const DltScreenOptions& o) {
    DltFrontStates front{};
    DltBackStates back{};
    front.fill(BallState::Unselected);
    back.fill(BallState::Unselected);
    for (int n : o.front) front[static_cast<size_t>(n - 1)] = BallState::Selected;
    for (int n : o.back) back[static_cast<size_t>(n - 1)] = BallState::Selected;
    // Bankers are written last so that they win over Selected. With --front 1,2,3,4,5,6 and
    // --front-bankers 1, ball 1 ends as a banker and 2 to 6 stay selected. Leaving 1 out of
    // --front gives the same compound.
    for (int n : o.frontBankers) front[static_cast<size_t>(n - 1)] = BallState::Banker;
    for (int n : o.backBankers) back[static_cast<size_t>(n - 1)] = BallState::Banker;
    return MakeDltCompound(front, back);
}

// The back pairs of each front set in the expansion: C(B, 2 - b) over the
// non-banker back numbers.
int BackCombinations(const DltCompound& compound) {
    // Five back numbers without a banker give 5 * 4 / 2 = 10 pairs. A banker with five others
    // gives 5, since one place is taken. The product is even, so the division is exact.
    return compound.backBankerCount == 1 ? compound.backCount : compound.backCount * (compound.backCount - 1) / 2;
}
}  // namespace

std::vector<OptionSpec> DltScreenOptionSpecs() {
    return {{"front", true, "LIST", "大乐透 (--game dlt): front numbers 1..35 (front bankers may be left out)"},
            {"front-bankers", true, "LIST", "大乐透: front bankers, at most 4"},
            {"back", true, "LIST", "大乐透: back numbers 1..12 (the back banker may be left out)"},
            {"back-bankers", true, "LIST", "大乐透: the back banker, at most 1"}};
}

// Goes through the same specs that declare the options, so an option added there is recognised
// here too. The name is set when the result is true and left untouched otherwise; with several
// present, the first in spec order is reported.
bool HasDltScreenOption(const Args& args, std::string& name) {
    for (const OptionSpec& spec : DltScreenOptionSpecs())
        if (args.Has(spec.name)) {
            name = spec.name;
            return true;
        }
    return false;
}

// Order matters: the filter file is read before the options are parsed, the previous draw is added
// to the conditions after that, and then the tickets pass through expansion, optional wheel and
// optional filter. Tickets go to io.out and figures to io.err, so the output can be piped.
int RunDltScreen(const Args& args, CommandIo& io) {
    DltScreenOptions o;
    if (const auto name = args.Value("filter"); name && IsDltFilterFile(*name))
        if (const int read = ReadDltFilterFile(*name, io, o.fileFilter); read != kExitOk) return read;
    if (const std::string error = ParseDltScreenOptions(args, o); !error.empty())
        return UsageError(io, "screen", error);
    // A reference, not a copy: the previous draw stored through it below also reaches
    // o.conditions.
    DltConditionFilter& filter = o.conditions;
    if (o.filtered) {
        DrawHistory history(Dlt);
        // The history file is loaded when --history is given. Without it PreviousDrawFromArgs
        // receives a history with no file loaded.
        if (args.Has("history") && LoadHistoryOption(args, io, history) != kExitOk) return kExitBadInput;
        if (!PreviousDrawFromArgs(args, "screen", &history, io, filter.previous)) return kExitUsage;
    }

    const DltCompound compound = CompoundOf(o);
    const std::int64_t count = DltTicketCount(compound);
    // Too few numbers for a ticket is treated as bad input, not wrong usage, because the options
    // themselves were well formed. Stopping here also keeps a zero count away from the store.
    if (count <= 0) {
        io.err << texts::kDltTooFewNumbers << '\n';
        return kExitBadInput;
    }
    // At most C(35, 5) x C(12, 2) = 21,425,712 tickets: 150 MB of records.
    TicketStore expansion(static_cast<int>(count));
    // The expansion is made even when a wheel follows, because its length is the base of the count
    // and reduction labels.
    std::vector<std::uint64_t> fronts, backs;
    ExpandDltCompound(compound, expansion, fronts, backs);
    // Points at the latest stage: expansion, then reduction, then filtered. The three stores are
    // declared at function level, so the pointer stays valid until the printing is done.
    const TicketStore* shown = &expansion;
    std::optional<TicketStore> reduction;
    if (o.wheel.guarantee) {
        std::string error;
        reduction = DltWheelReduction(compound, o.wheel, error);
        if (!reduction) {
            io.err << error << '\n';
            return kExitBadInput;
        }
        shown = &*reduction;
    }
    std::optional<TicketStore> filtered;
    DltFilterFunnel funnel;
    if (o.filtered && reduction) {
        // A filter can drop tickets but not add any, so the length of its source is enough room.
        filtered.emplace(reduction->length());
        DltTicketFilter(filter).Filter(*reduction, *filtered, o.funnel ? &funnel : nullptr);
        shown = &*filtered;
    } else if (o.filtered) {
        filtered.emplace(expansion.length());
        // The expansion is filtered with the number of back pairs per front set, while the wheel's
        // tickets above go through the plain Filter, which takes no such number.
        DltTicketFilter(filter).FilterExpansion(expansion, BackCombinations(compound), *filtered,
                                                o.funnel ? &funnel : nullptr);
        shown = &*filtered;
    }

    PrintTicketLines(shown->tickets(), o.separators, io.out,
                     [](const Ticket& t, const Separators& s, char* line) { return FormatDltTicketTo(t, s, line); });
    io.err << screening_texts::CountLabel(expansion.length()) << '\n';
    if (reduction) io.err << screening_texts::ReductionLabel(reduction->length(), expansion.length()) << '\n';
    // The filter label is measured against what entered the filter. If 63 tickets are reduced to
    // 20 and 12 pass, the labels compare 20 with 63 and then 12 with 20.
    const int filteredFrom = reduction ? reduction->length() : expansion.length();
    if (o.filtered) io.err << screening_texts::FilterLabel(shown->length(), filteredFrom) << '\n';
    // The wheel's figures are taken from the tickets shown, so after a filter they describe what
    // is left of the wheel. The filter pointer is null when none was applied.
    if (reduction)
        for (const std::string& line : DltWheelFiguresLines(*o.wheel.guarantee, compound, o.wheel.cover,
                                                            o.filtered ? &filter : nullptr, shown->tickets()))
            io.err << line << '\n';
    // The parser refuses --funnel without a filter, so one of the two filter calls has filled the
    // funnel by now.
    if (o.funnel)
        for (const std::string& text : screening_texts::DltFunnelLines(funnel)) io.err << text << '\n';
    return kExitOk;
}

}  // namespace mirelk::cli
