// backtest: what a condition filter would have done to the newest draws of the
// history, condition by condition and all together.
#include <climits>
#include <cstdio>
#include <ostream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/screening_args.h"
#include "core/condition_backtest.h"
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

int RunBacktest(const Args& args, CommandIo& io) {
    if (!args.Positional().empty()) return UsageError(io, "backtest", "unexpected argument " + args.Positional()[0]);
    int window = 100;
    if (const auto text = args.Value("window")) {
        const auto parsed = ParseIntArg(*text, 0, 1'000'000);
        if (!parsed) return UsageError(io, "backtest", "--window takes a whole number of draws");
        window = *parsed;
    }
    std::optional<int> tolerance;
    if (std::string error; !ParseToleranceArg(args, tolerance, error)) return UsageError(io, "backtest", error);
    // The check boxes, bound positions and tolerance: the page's defaults, all
    // off, or the section "GuoLv" of a config file; --tolerance overrides.
    AppSettings settings = AppSettings::Defaults();
    const std::string filter = args.Value("filter").value_or("default");
    if (filter == "none") {
        settings.check.fill(0);
    } else if (filter != "default") {
        std::string configText;
        if (!ReadBoundedFile(filter, kMaxIniFileBytes, io, configText)) return kExitBadInput;
        ReadConditionSettings(configText, settings);
    }
    DrawHistory history;
    if (!LoadHistoryOption(args, io, history)) return kExitBadInput;

    if (tolerance) settings.rongCuo = *tolerance;
    const ConditionBacktest result =
        RunConditionBacktest(MakeConditionFilter(settings.check, settings.sel, settings.rongCuo), history, window);
    io.out << "condition\tenabled\tlower\tupper\tpassed\tshare\tmarginal_rejects\n";
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionKind kind = KindAt(k);
        const auto& entry = result.filter[kind];
        const auto& figure = result[kind];
        io.out << Info(kind).name << '\t' << (entry.enabled ? 1 : 0) << '\t' << BoundText(kind, entry.lower) << '\t'
               << BoundText(kind, entry.upper) << '\t' << figure.passedAlone << '\t'
               << ShareText(figure.passedAlone, result.judged) << '\t' << figure.marginalRejects << '\n';
    }
    io.err << screening_texts::BacktestFilterTip(result) << '\n';
    if (result.skipped > 0) io.err << "不合规则未计入: " << result.skipped << " 期\n";
    return kExitOk;
}

}  // namespace

Command BacktestCommand() {
    return {"backtest",
            "--history FILE [--window N] [--filter default|none|FILE] [--tolerance K]",
            "How the condition bounds would have treated the newest N draws.\n"
            "Per condition: the draws within its bounds, their share, and the draws it alone\n"
            "rejects among those every other enabled condition lets through (for a disabled\n"
            "condition: those it would reject if switched on). The draws that pass every\n"
            "enabled condition go to standard error. With a tolerance K a draw passes when\n"
            "at most K enabled conditions fail, and a condition's marginal rejects are the\n"
            "draws that fail it and exactly K others.",
            {{"history", true, "FILE", "history file (his.xml format)"},
             {"window", true, "N", "number of newest draws (default 100)"},
             {"filter", true, "F",
              "default (default bounds, the default), none (all off), or a config FILE (section GuoLv)"},
             {"tolerance", true, "K",
              "0..3: conditions a draw may fail and still pass (容错; default 0, or RongCuo of FILE)"}},
            RunBacktest};
}

}  // namespace mirelk::cli
