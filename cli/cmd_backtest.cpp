// backtest: what a condition filter would have done to the newest draws of the
// history, condition by condition and all together.
#include <climits>
#include <cstdio>
#include <ostream>

#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/dlt_filter_args.h"
#include "cli/filter_args.h"
#include "cli/screening_args.h"
#include "core/condition_backtest.h"
#include "core/condition_sets.h"
#include "screening/backtest_texts.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"

namespace mirelk::cli {

namespace {

// A bound as the page shows it; "-" for a position that selects nothing.
std::string BoundText(ConditionKind kind, int value) {
    // This test has to come before the formatting, or an open bound would print as a number such
    // as 2147483647.
    if (value == INT_MAX || value == INT_MIN) return "-";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, kind == ConditionKind::ZoneRatio ? "%03d" : "%d", value);
    return buffer;
}

// Rounds to one decimal and adds the percent sign, so a share of 12.34 becomes 12.3%.
std::string ShareText(int part, int whole) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", SharePercent(part, whole));
    return buffer;
}

// The table's header: conditions in their filter order, then the groups; a set
// shows as its list in `allowed` and "-" as bounds.
constexpr const char* kTableHeader = "condition\tenabled\tlower\tupper\tpassed\tshare\tmarginal_rejects\tallowed\n";

template <class Figure>
void PrintRow(CommandIo& io, int judged, const std::string& name, bool enabled, const std::string& lower,
              const std::string& upper, const Figure& figure, const std::string& allowed) {
    io.out << name << '\t' << (enabled ? 1 : 0) << '\t' << lower << '\t' << upper << '\t' << figure.passedAlone << '\t'
           << ShareText(figure.passedAlone, judged) << '\t' << figure.marginalRejects << '\t' << allowed << '\n';
}

// The name of a condition row of the game: the front names as `conditions`
// lists them, then (大乐透) BackSum, BackSpan, BackOddCount, BackBigCount.
template <class Shape>
std::string ItemName(int item) {
    if constexpr (kBackConditionsOf<Shape> != 0)
        return DltItemName(item);
    else
        return std::string(Info(KindAt(item)).name);
}

// The filter of the options: 双色球 the page's defaults, all off, or the
// section "GuoLv" of a config file, with the options on top; 大乐透 the same
// with its section "GuoLvDlt".
int BuildFilter(const Args& args, CommandIo& io, ConditionFilter& filter) {
    return BuildFilterFromArgs(args, "backtest", args.Value("filter").value_or("default"), io, filter);
}
int BuildFilter(const Args& args, CommandIo& io, DltConditionFilter& filter) {
    const std::string filterName = args.Value("filter").value_or("default");
    DltConditionFilter fileFilter;
    if (IsDltFilterFile(filterName))
        if (const int read = ReadDltFilterFile(filterName, io, fileFilter); read != kExitOk) return read;
    if (const std::string error = BuildDltFilterFromArgs(args, filterName, filter, fileFilter); !error.empty())
        return UsageError(io, "backtest", error);
    return kExitOk;
}

// The game's condition rows in their filter order (大乐透: the front
// conditions, then the back ones), then the groups; each previous-draw
// condition against the draw before.
template <class Shape>
int RunBacktestOf(const Args& args, CommandIo& io, int window) {
    GameFilter<Shape> filter;
    if (const int status = BuildFilter(args, io, filter); status != kExitOk) return status;
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;

    const GameConditionBacktest<Shape> result = RunConditionBacktest(filter, history, window);
    io.out << kTableHeader;
    for (int k = 0; k < kConditionItemsOf<Shape>; ++k) {
        // The zone codes print as three digits; the back rows as plain values.
        const ConditionKind kind = k < kConditionCount ? KindAt(k) : ConditionKind::Sum;
        const ConditionFilter::Entry& entry = result.filter.entries[static_cast<size_t>(k)];
        const auto& figure = result.conditions[static_cast<size_t>(k)];
        if (entry.useAllowed)
            PrintRow(io, result.judged, ItemName<Shape>(k), entry.enabled, "-", "-", figure,
                     FormatAllowedValues(kind, entry.allowed));
        else
            PrintRow(io, result.judged, ItemName<Shape>(k), entry.enabled, BoundText(kind, entry.lower),
                     BoundText(kind, entry.upper), figure, "");
    }
    for (size_t g = 0; g < result.filter.groups.size(); ++g) {
        const NumberGroup& group = result.filter.groups[g];
        PrintRow(io, result.judged, "Group" + std::to_string(g + 1), true, std::to_string(group.least),
                 std::to_string(group.most), result.Group(static_cast<int>(g)),
                 FormatNumberGroup(group, Shape::kFrontPool));
    }
    io.err << screening_texts::BacktestFilterTip(result) << '\n';
    if (result.skipped > 0) io.err << "不合规则未计入: " << result.skipped << " 期\n";
    return kExitOk;
}

int RunBacktest(const Args& args, CommandIo& io) {
    if (!args.Positional().empty()) return UsageError(io, "backtest", texts::UnexpectedArgument(args.Positional()[0]));
    int window = 100;
    if (const auto text = args.Value("window")) {
        const auto parsed = ParseIntArg(*text, 0, 1'000'000);
        if (!parsed) return UsageError(io, "backtest", "--window 取开奖期数（整数）");
        window = *parsed;
    }
    // The one switch from the game of the options to the shape of the kernels.
    switch (SelectedGame(args).id) {
        case GameId::Ssq: return RunBacktestOf<SsqShape>(args, io, window);
        case GameId::Dlt: return RunBacktestOf<DltShape>(args, io, window);
    }
    return kExitUsage;
}

}  // namespace

Command BacktestCommand() {
    Command command{
        "backtest",
        "[--history FILE] [--window N] [--filter default|none|FILE] [--allow KIND=LIST]...\n"
        "                  [--group LIST:MIN-MAX]... [--tolerance K]",
        "How the condition bounds would have treated the newest N draws.\n"
        "Per condition: the draws within its bounds, their share, and the draws it alone\n"
        "rejects among those every other enabled condition lets through (for a disabled\n"
        "condition: those it would reject if switched on). The draws that pass every\n"
        "enabled condition go to standard error. With a tolerance K a draw passes when\n"
        "at most K enabled conditions fail, and a condition's marginal rejects are the\n"
        "draws that fail it and exactly K others. Number groups follow the conditions as\n"
        "rows Group1 …, and count like conditions. The previous-draw conditions compare\n"
        "each draw with the one before it.\n"
        "With --game dlt: the 大乐透 front conditions, then BackSum, BackSpan, BackOddCount\n"
        "and BackBigCount, over dlt.xml; --filter is default or none, --allow takes those\n"
        "names and --group the front numbers 1..35.",
        {{"history", true, "FILE", kHistoryOptionHelp}, {"window", true, "N", "number of newest draws (default 100)"}},
        RunBacktest};
    for (OptionSpec& spec : FilterOptionSpecs("default")) command.options.push_back(std::move(spec));
    command.playsDlt = true;
    return command;
}

}  // namespace mirelk::cli
