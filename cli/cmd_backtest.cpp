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
    if (value == INT_MAX || value == INT_MIN) return "-";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, kind == ConditionKind::ZoneRatio ? "%03d" : "%d", value);
    return buffer;
}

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

// 大乐透: its front conditions, its back conditions, then the groups over the
// front numbers, each previous-draw condition against the draw before.
int RunDltBacktest(const Args& args, CommandIo& io, int window) {
    const std::string filterName = args.Value("filter").value_or("default");
    if (filterName != "none" && filterName != "default") return UsageError(io, "backtest", texts::kDltFilterNames);
    DltConditionFilter filter;
    if (const std::string error = BuildDltFilterFromArgs(args, filterName, filter); !error.empty())
        return UsageError(io, "backtest", error);
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;

    const DltConditionBacktest result = RunConditionBacktest(filter, history, window);
    io.out << kTableHeader;
    for (int k = 0; k < kDltConditionItemCount; ++k) {
        // The zone codes print as three digits; the back rows read as plain values.
        const ConditionKind kind = k < kConditionCount ? KindAt(k) : ConditionKind::Sum;
        const ConditionFilter::Entry& entry = result.filter.entries[static_cast<size_t>(k)];
        const auto& figure = result.conditions[static_cast<size_t>(k)];
        if (entry.useAllowed)
            PrintRow(io, result.judged, DltItemName(k), entry.enabled, "-", "-", figure,
                     FormatAllowedValues(kind, entry.allowed));
        else
            PrintRow(io, result.judged, DltItemName(k), entry.enabled, BoundText(kind, entry.lower),
                     BoundText(kind, entry.upper), figure, "");
    }
    for (size_t g = 0; g < result.filter.groups.size(); ++g) {
        const NumberGroup& group = result.filter.groups[g];
        PrintRow(io, result.judged, "Group" + std::to_string(g + 1), true, std::to_string(group.least),
                 std::to_string(group.most), result.Group(static_cast<int>(g)),
                 FormatNumberGroup(group, DltShape::kFrontPool));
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
    if (SelectedGame(args).id == GameId::Dlt) return RunDltBacktest(args, io, window);
    // The check boxes, bound positions, sets, groups and tolerance: the page's
    // defaults, all off, or the section "GuoLv" of a config file; the options
    // add to it.
    ConditionFilter filter;
    const int status = BuildFilterFromArgs(args, "backtest", args.Value("filter").value_or("default"), io, filter);
    if (status != kExitOk) return status;
    DrawHistory history;
    if (const int loaded = LoadHistoryOption(args, io, history); loaded != kExitOk) return loaded;

    const ConditionBacktest result = RunConditionBacktest(filter, history, window);
    io.out << kTableHeader;
    const auto row = [&](const std::string& name, bool enabled, const std::string& lower, const std::string& upper,
                         const ConditionBacktest::Figure& figure, const std::string& allowed) {
        PrintRow(io, result.judged, name, enabled, lower, upper, figure, allowed);
    };
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionKind kind = KindAt(k);
        const auto& entry = result.filter[kind];
        if (entry.useAllowed) {
            row(std::string(Info(kind).name), entry.enabled, "-", "-", result[kind],
                FormatAllowedValues(kind, entry.allowed));
        } else {
            row(std::string(Info(kind).name), entry.enabled, BoundText(kind, entry.lower), BoundText(kind, entry.upper),
                result[kind], "");
        }
    }
    for (size_t g = 0; g < result.filter.groups.size(); ++g) {
        const NumberGroup& group = result.filter.groups[g];
        row("Group" + std::to_string(g + 1), true, std::to_string(group.least), std::to_string(group.most),
            result.Group(static_cast<int>(g)), FormatNumberGroup(group));
    }
    io.err << screening_texts::BacktestFilterTip(result) << '\n';
    if (result.skipped > 0) io.err << "不合规则未计入: " << result.skipped << " 期\n";
    return kExitOk;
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
