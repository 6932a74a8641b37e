/*
 * Turns the filter options of the 双色球 commands into a ConditionFilter and finds the previous
 * draw's front numbers for either game. BuildFilterFromArgs parses the options, loads the base
 * settings, converts them and then lays --allow and --group over the result. The previous draw is
 * kept out of that filter: PreviousDrawFromArgs returns it separately, from --previous or from the
 * history.
 */
#include "cli/filter_args.h"

#include "cli/cli_texts.h"
#include "cli/screening_args.h"
#include "cli/shown_text.h"
#include "core/condition_sets.h"
#include "core/history_line.h"
#include "core/text.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"

namespace mirelk::cli {

// defaultFilter only chooses which help text marks the default; the filter name in force is passed
// to BuildFilterFromArgs by its caller.
std::vector<OptionSpec> FilterOptionSpecs(const std::string& defaultFilter) {
    return {{"filter", true, "F",
             defaultFilter == "none"
                 ? "default (default bounds), none (default), or a config FILE (section GuoLv; 大乐透: GuoLvDlt)"
                 : "default (default bounds, the default), none (all off), or a config FILE (section GuoLv; 大乐透: "
                   "GuoLvDlt)"},
            {"allow", true, "KIND=LIST",
             "repeatable: condition KIND (as `conditions` names it) on, admitting only LIST, e.g. Sum=90-110,120-130 "
             "or ZoneRatio=330,321"},
            {"group", true, "LIST:MIN-MAX",
             "repeatable, at most 6: a ticket holds MIN..MAX of the reds LIST (定胆组), e.g. 1,5,9,13,17:1-2"},
            {"tolerance", true, "K",
             "0..3: conditions and groups a ticket may fail and still pass (容错; default 0, or RongCuo of FILE)"}};
}

bool HasSetOrGroupArgs(const Args& args) { return args.Has("allow") || args.Has("group"); }

// Wrong options return the status of UsageError, and a filter file that cannot be read or
// understood returns kExitBadInput. The filter is assigned on the last step, so it keeps its old
// value on every failure.
int BuildFilterFromArgs(const Args& args, const std::string& command, const std::string& filterName, CommandIo& io,
                        ConditionFilter& filter) {
    std::optional<int> tolerance;
    if (std::string error; !ParseToleranceArg(args, tolerance, error)) return UsageError(io, command, error);

    // Every option is checked before the file is read: nothing is half applied.
    struct Allow {
        ConditionKind kind;
        std::vector<int> values;
    };
    std::vector<Allow> allows;
    for (const std::string& item : args.Values("allow")) {
        const size_t eq = item.find('=');
        ConditionKind kind{};
        const std::string name = item.substr(0, eq);
        if (eq == std::string::npos || !ConditionByName(name, kind))
            return UsageError(
                io, command,
                "--allow 取 KIND=LIST，KIND 为 conditions 命令所列的条件名，不是“" + ShownCell(name) + "”");
        Allow allow{kind, {}};
        std::string bad;
        // Tells a ZoneRatio list without any code from a value outside the condition's range,
        // which need different messages.
        SetProblem problem{};
        if (!ParseAllowedValues(kind, item.substr(eq + 1), allow.values, bad, &problem)) {
            const ConditionInfo& info = Info(kind);
            if (problem == SetProblem::NoZoneCode)
                return UsageError(
                    io, command,
                    "--allow " + name + "：“" + ShownCell(bad) + "”不是区间比，也不含任何区间比（例如 330,321）");
            return UsageError(io, command,
                              "--allow " + name + "：“" + ShownCell(bad) + "”不是 " + name + " 的值或范围（" +
                                  std::to_string(info.minValue) + " 至 " + std::to_string(info.maxValue) + "）");
        }
        allows.push_back(std::move(allow));
    }
    std::vector<NumberGroup> groups;
    for (const std::string& item : args.Values("group")) {
        NumberGroup group;
        std::string bad;
        if (!ParseNumberGroup(item, group, bad))
            return UsageError(io, command,
                              "--group " + ShownCell(item) + "：无法理解“" + ShownCell(bad) +
                                  "”（1 至 33 的红球，再接 :MIN-MAX，MIN 与 MAX 在 0 至 6 之间，例如 1,5,9:1-2）");
        groups.push_back(group);
    }

    // The defaults are the starting point in all three cases: none switches their condition rows
    // off, and a file is read on top of them.
    FilterSettings settings = FilterSettings::Defaults(GameId::Ssq);
    if (filterName == "none") {
        for (ConditionSetting& row : settings.conditions) row.enabled = false;
    } else if (filterName != "default") {
        std::string configText;
        if (!ReadBoundedFile(filterName, kMaxIniFileBytes, io, configText)) return kExitBadInput;
        if (!ReadConditionSettings(configText, settings)) {
            io.err << texts::NoConditionSection(EscapeControls(filterName)) << '\n';
            return kExitBadInput;
        }
    }
    // Set before the conversion, so the option wins over both the defaults and the file.
    if (tolerance) settings.tolerance = *tolerance;
    std::string problem;
    ConditionFilter built = FilterOfSettings(settings, kNoPreviousDraw, &problem);
    if (!problem.empty()) {
        io.err << EscapeControls(filterName) << "：" << EscapeControls(problem) << '\n';
        return kExitBadInput;
    }
    // Comes after the conversion, so an --allow list replaces what the file says of that
    // condition; of two lists for one condition the last wins.
    for (Allow& allow : allows) {
        auto& entry = built[allow.kind];
        entry.enabled = true;
        entry.useAllowed = true;
        entry.allowed = std::move(allow.values);
    }
    built.groups.insert(built.groups.end(), groups.begin(), groups.end());
    // The limit can be checked only now, as the file's groups count too: 4 in the file and 3 from
    // --group make 7 and are refused.
    if (static_cast<int>(built.groups.size()) > kMaxNumberGroups)
        return UsageError(io, command, "定胆组最多 6 个（--group 与过滤文件的合计）");
    filter = std::move(built);
    return kExitOk;
}

namespace {
// The front numbers of a draw of `game` as a set, bit n for number n.
PreviousReds FrontSetOf(const GameDescription& game, Ticket draw) {
    if (game.id == GameId::Ssq) return PreviousRedsOf(draw.reds);
    PreviousReds set = 0;
    // Numbers 3 and 10 set bits 3 and 10, which is 8 + 1024 = 1032. The 1 has the type
    // PreviousReds because a 32-bit int could not be shifted as far as bit 35.
    for (int place = 0; place < game.front.picks; ++place) set |= PreviousReds{1} << NumberAt(draw, place);
    return set;
}
}  // namespace

// Returns false only when --previous does not parse, with the message written. Having no previous
// draw at all is no error: the result is true with kNoPreviousDraw.
bool PreviousDrawFromArgs(const Args& args, const std::string& command, const DrawHistory* history, CommandIo& io,
                          PreviousReds& previous) {
    previous = kNoPreviousDraw;
    const GameDescription& game = SelectedGame(args);
    // A given --previous wins, and the history is not looked at.
    if (const auto line = args.Value("previous")) {
        const auto draw = ParseDrawLine(*line, game);
        if (!draw) {
            UsageError(io, command,
                       ForGame(game.id, "--previous 取一注开奖号码，例如 \"01 05 12 20 28 33|07\"",
                               "--previous 取一期大乐透开奖号码，例如 \"01 05 12 20 28|03 09\""));
            return false;
        }
        previous = FrontSetOf(game, *draw);
        return true;
    }
    // Walks back from the last draw until one yields a set, passing over entries for which DrawAt
    // returns nothing. A null or empty history leaves kNoPreviousDraw.
    if (history)
        for (int d = history->Count() - 1; d >= 0 && previous == kNoPreviousDraw; --d)
            if (const auto draw = history->DrawAt(d)) previous = FrontSetOf(history->Game(), *draw);
    return true;
}

}  // namespace mirelk::cli
