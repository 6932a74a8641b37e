// screen --game dlt: the 大乐透 compound through the 大乐透 expansion and filter,
// printing what the 双色球 screen prints: one ticket a line, the count and cost
// label and the filter label on standard error.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/dlt_wheel_args.h"
#include "cli/filter_args.h"
#include "cli/screen_dlt.h"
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
// water, number groups, the seed of its random choices) are refused as 双色球
// only. --guarantee and --cover take the front wheel reduction.
constexpr const char* kSsqPickOptions[] = {"reds", "bankers", "blues"};
constexpr const char* kSsqOnlyOptions[] = {"mode", "with-bankers", "water", "list", "shuffle", "group", "seed"};

struct DltScreenOptions {
    std::vector<int> front, frontBankers, back, backBankers;
    std::string filter = "none";
    bool filtered = false;
    bool funnel = false;
    std::optional<int> tolerance;
    Separators separators;
    DltWheelOptions wheel;  // --guarantee: the front wheel reduction
};

// ConditionFilter::Entry with an allowed set of one 大乐透 item.
struct DltAllow {
    int item = 0;
    std::vector<int> values;
};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Values and ranges within the item's 大乐透 domain; for ZoneRatio zone codes
// of the 大乐透 list, a range meaning the codes between. Returns false with the
// first token not understood in `bad` (and `noZoneCode` when a ZoneRatio token
// is no code and holds none).
bool ParseDltAllowed(int item, const std::string& text, std::vector<int>& values, std::string& bad, bool& noZoneCode) {
    const bool isZoneRatio = item == FrontItem(ConditionKind::ZoneRatio);
    const ConditionDomain domain = item < kConditionCount
                                       ? FrontConditionDomains<DltShape>()[static_cast<size_t>(item)]
                                       : DltBackConditionTable()[static_cast<size_t>(item - kConditionCount)].domain;
    const std::string ascii = AsciiFromFullWidth(text);
    std::vector<bool> admitted(static_cast<size_t>(domain.maxValue - domain.minValue + 1), false);
    noZoneCode = false;
    size_t start = 0;
    while (start <= ascii.size()) {
        size_t end = ascii.find(',', start);
        if (end == std::string::npos) end = ascii.size();
        const std::string token = Trimmed(ascii.substr(start, end - start));
        bad = token;
        const size_t dash = token.find('-', 1);
        // Zone codes are looked up, so any three digits read and only the codes count.
        const int low = isZoneRatio ? 0 : domain.minValue;
        const int high = isZoneRatio ? 999 : domain.maxValue;
        const auto first = ParseIntArg(Trimmed(token.substr(0, dash)), low, high);
        const auto last = dash == std::string::npos ? first : ParseIntArg(Trimmed(token.substr(dash + 1)), low, high);
        if (!first || !last || *last < *first) return false;
        bool any = false;
        for (int v = *first; v <= *last; ++v) {
            if (v < domain.minValue || v > domain.maxValue || (isZoneRatio && ZoneRatioIndexOf<DltShape>(v) < 0))
                continue;
            admitted[static_cast<size_t>(v - domain.minValue)] = true;
            any = true;
        }
        if (!any || (isZoneRatio && dash == std::string::npos && ZoneRatioIndexOf<DltShape>(*first) < 0)) {
            noZoneCode = true;
            return false;
        }
        start = end + 1;
    }
    values.clear();
    for (size_t i = 0; i < admitted.size(); ++i)
        if (admitted[i]) values.push_back(domain.minValue + static_cast<int>(i));
    bad.clear();
    return true;
}

// The 大乐透 item of a condition name: the 26 front names as `conditions`
// lists them, then BackSum, BackSpan, BackOddCount, BackBigCount.
bool DltItemByName(const std::string& name, int& item) {
    ConditionKind kind{};
    if (ConditionByName(name, kind)) {
        item = FrontItem(kind);
        return true;
    }
    for (const BackConditionInfo& info : DltBackConditionTable())
        if (info.name == name) {
            item = BackItem(info.kind);
            return true;
        }
    return false;
}

std::string ParseDltScreenOptions(const Args& args, DltScreenOptions& o, std::vector<DltAllow>& allows) {
    if (!args.Positional().empty()) return texts::UnexpectedArgument(args.Positional()[0]);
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
        if (!list || list->size() > static_cast<size_t>(kDltMaxFrontBankers)) return texts::kDltFrontBankers;
        o.frontBankers = *list;
    }
    if (const auto bankers = args.Value("back-bankers")) {
        const auto list = ParseBallListArg(*bankers, DltShape::kBackPool);
        if (!list || list->size() > static_cast<size_t>(kDltMaxBackBankers)) return texts::kDltBackBankers;
        o.backBankers = *list;
    }
    if (const auto filter = args.Value("filter")) o.filter = *filter;
    if (o.filter != "none" && o.filter != "default") return texts::kDltFilterNames;
    o.filtered = o.filter != "none" || args.Has("allow");
    o.funnel = args.Has("funnel");
    if (o.funnel && !o.filtered) return "--funnel 需要 --filter default 或 --allow";
    if (args.Has("tolerance") && !o.filtered) return "--tolerance 需要 --filter default 或 --allow";
    if (std::string error; !ParseToleranceArg(args, o.tolerance, error)) return error;
    for (const std::string& text : args.Values("allow")) {
        const size_t eq = text.find('=');
        const std::string name = text.substr(0, eq);
        DltAllow allow;
        if (eq == std::string::npos || !DltItemByName(name, allow.item))
            return "--allow 取 KIND=LIST，KIND 为 conditions --game dlt 所列的条件名，不是“" + ShownCell(name) + "”";
        std::string bad;
        bool noZoneCode = false;
        if (!ParseDltAllowed(allow.item, text.substr(eq + 1), allow.values, bad, noZoneCode)) {
            if (noZoneCode)
                return "--allow " + name + "：“" + ShownCell(bad) +
                       "”不是大乐透的区间比，也不含任何区间比（例如 221,311）";
            const ConditionDomain domain =
                allow.item < kConditionCount
                    ? FrontConditionDomains<DltShape>()[static_cast<size_t>(allow.item)]
                    : DltBackConditionTable()[static_cast<size_t>(allow.item - kConditionCount)].domain;
            return "--allow " + name + "：“" + ShownCell(bad) + "”不是 " + name + " 的值或范围（" +
                   std::to_string(domain.minValue) + " 至 " + std::to_string(domain.maxValue) + "）";
        }
        allows.push_back(std::move(allow));
    }
    if (std::string error = ParseSeparatorArgs(args, o.separators); !error.empty()) return error;
    return ParseDltWheelArgs(args, o.wheel);
}

DltCompound CompoundOf(const DltScreenOptions& o) {
    DltFrontStates front{};
    DltBackStates back{};
    front.fill(BallState::Unselected);
    back.fill(BallState::Unselected);
    for (int n : o.front) front[static_cast<size_t>(n - 1)] = BallState::Selected;
    for (int n : o.back) back[static_cast<size_t>(n - 1)] = BallState::Selected;
    for (int n : o.frontBankers) front[static_cast<size_t>(n - 1)] = BallState::Banker;
    for (int n : o.backBankers) back[static_cast<size_t>(n - 1)] = BallState::Banker;
    return MakeDltCompound(front, back);
}

// The back pairs of each front set in the expansion: C(B, 2 - b) over the
// non-banker back numbers.
int BackCombinations(const DltCompound& compound) {
    return compound.backBankerCount == 1 ? compound.backCount : compound.backCount * (compound.backCount - 1) / 2;
}
}  // namespace

std::vector<OptionSpec> DltScreenOptionSpecs() {
    return {{"front", true, "LIST", "大乐透 (--game dlt): front numbers 1..35 (front bankers may be left out)"},
            {"front-bankers", true, "LIST", "大乐透: front bankers, at most 4"},
            {"back", true, "LIST", "大乐透: back numbers 1..12 (the back banker may be left out)"},
            {"back-bankers", true, "LIST", "大乐透: the back banker, at most 1"}};
}

bool HasDltScreenOption(const Args& args, std::string& name) {
    for (const OptionSpec& spec : DltScreenOptionSpecs())
        if (args.Has(spec.name)) {
            name = spec.name;
            return true;
        }
    return false;
}

int RunDltScreen(const Args& args, CommandIo& io) {
    DltScreenOptions o;
    std::vector<DltAllow> allows;
    if (const std::string error = ParseDltScreenOptions(args, o, allows); !error.empty())
        return UsageError(io, "screen", error);
    DltConditionFilter filter;
    if (o.filtered) {
        if (o.filter == "default") filter = DefaultDltFilter();
        if (o.tolerance) filter.tolerance = *o.tolerance;
        for (DltAllow& allow : allows) {
            ConditionFilter::Entry& entry = filter.entries[static_cast<size_t>(allow.item)];
            entry.enabled = true;
            entry.useAllowed = true;
            entry.allowed = std::move(allow.values);
        }
        DrawHistory history(Dlt);
        if (args.Has("history") && LoadHistoryOption(args, io, history) != kExitOk) return kExitBadInput;
        if (!PreviousDrawFromArgs(args, "screen", &history, io, filter.previous)) return kExitUsage;
    }

    const DltCompound compound = CompoundOf(o);
    const std::int64_t count = DltTicketCount(compound);
    if (count <= 0) {
        io.err << texts::kDltTooFewNumbers << '\n';
        return kExitBadInput;
    }
    // At most C(35, 5) x C(12, 2) = 21,425,712 tickets: 150 MB of records.
    TicketStore expansion(static_cast<int>(count));
    std::vector<std::uint64_t> fronts, backs;
    ExpandDltCompound(compound, expansion, fronts, backs);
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
        filtered.emplace(reduction->length());
        DltTicketFilter(filter).Filter(*reduction, *filtered, o.funnel ? &funnel : nullptr);
        shown = &*filtered;
    } else if (o.filtered) {
        filtered.emplace(expansion.length());
        DltTicketFilter(filter).FilterExpansion(expansion, BackCombinations(compound), *filtered,
                                                o.funnel ? &funnel : nullptr);
        shown = &*filtered;
    }

    PrintTicketLines(shown->tickets(), o.separators, io.out,
                     [](const Ticket& t, const Separators& s, char* line) { return FormatDltTicketTo(t, s, line); });
    io.err << screening_texts::CountLabel(expansion.length()) << '\n';
    if (reduction) io.err << screening_texts::ReductionLabel(reduction->length(), expansion.length()) << '\n';
    const int filteredFrom = reduction ? reduction->length() : expansion.length();
    if (o.filtered) io.err << screening_texts::FilterLabel(shown->length(), filteredFrom) << '\n';
    if (o.funnel)
        for (const std::string& text : screening_texts::DltFunnelLines(funnel)) io.err << text << '\n';
    return kExitOk;
}

}  // namespace mirelk::cli
