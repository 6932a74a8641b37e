/*
 * Turns the 大乐透 filter options into a DltConditionFilter. A filter file is read first, by
 * ReadDltFilterFile, and handed to BuildDltFilterFromArgs, which checks the options, picks the
 * base filter and lays the options over it. Front and back conditions share one row numbering,
 * with the back ones following the front ones, and DltItemByName and DltItemName translate between
 * names and rows. Both builders work on local copies and assign the caller's filter last, so a
 * failure leaves it unchanged.
 */
#include "cli/dlt_filter_args.h"

#include <optional>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/screening_args.h"
#include "cli/shown_text.h"
#include "core/condition_sets.h"
#include "screening/dlt_filter.h"
#include "settings/app_settings.h"
#include "settings/dlt_filter_settings.h"
#include "settings/ini_document.h"

namespace mirelk::cli {

namespace {

// ConditionFilter::Entry with an allowed set of one 大乐透 item.
struct DltAllow {
    // The row in the filter's entries; DltItemByName sets it before it is used.
    int item = 0;
    std::vector<int> values;
};

// Strips spaces and no other white space; text of spaces alone gives an empty string.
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
    const ConditionDomain& domain = DomainOfItem<DltShape>(item);
    const std::string ascii = AsciiFromFullWidth(text);
    // One flag per domain value: repeats and overlapping ranges merge, and the result comes out
    // ascending. For an item whose domain holds 1 to 3, the list 3,1-2,2 gives 1, 2, 3.
    std::vector<bool> admitted(static_cast<size_t>(domain.maxValue - domain.minValue + 1), false);
    noZoneCode = false;
    size_t start = 0;
    // With <= the loop also reads the empty token of an empty list or after a trailing comma,
    // instead of dropping it.
    while (start <= ascii.size()) {
        size_t end = ascii.find(',', start);
        if (end == std::string::npos) end = ascii.size();
        const std::string token = Trimmed(ascii.substr(start, end - start));
        bad = token;
        // Searching from position 1 leaves a leading minus sign to the number; only a later dash
        // marks a range.
        const size_t dash = token.find('-', 1);
        // Zone codes are looked up, so any three digits read and only the codes count.
        const int low = isZoneRatio ? 0 : domain.minValue;
        const int high = isZoneRatio ? 999 : domain.maxValue;
        const auto first = ParseIntArg(Trimmed(token.substr(0, dash)), low, high);
        const auto last = dash == std::string::npos ? first : ParseIntArg(Trimmed(token.substr(dash + 1)), low, high);
        if (!first || !last || *last < *first) return false;
        bool any = false;
        // For ZoneRatio a range may run over numbers that are no codes: 221-311 admits 221, 311
        // and the codes between them and skips the rest.
        for (int v = *first; v <= *last; ++v) {
            if (v < domain.minValue || v > domain.maxValue || (isZoneRatio && ZoneRatioIndexOf<DltShape>(v) < 0))
                continue;
            admitted[static_cast<size_t>(v - domain.minValue)] = true;
            any = true;
        }
        // A range needs at least one code in it, while a single number must be a code itself. So
        // 999 is refused with noZoneCode set, and the caller can word its message accordingly.
        if (!any || (isZoneRatio && dash == std::string::npos && ZoneRatioIndexOf<DltShape>(*first) < 0)) {
            noZoneCode = true;
            return false;
        }
        start = end + 1;
    }
    // Reached only when every token has passed, so a refused list leaves values as they were.
    values.clear();
    for (size_t i = 0; i < admitted.size(); ++i)
        if (admitted[i]) values.push_back(domain.minValue + static_cast<int>(i));
    bad.clear();
    return true;
}

}  // namespace

// The 大乐透 item of a condition name: the 26 front names as `conditions`
// lists them, then BackSum, BackSpan, BackOddCount, BackBigCount.
bool DltItemByName(const std::string& name, int& item) {
    ConditionKind kind{};
    if (ConditionByName(name, kind)) {
        item = FrontItem(kind);
        return true;
    }
    // Back names are tried after the front ones, so a name found in both tables would mean the
    // front condition.
    for (const BackConditionInfo& info : DltBackConditionTable())
        if (info.name == name) {
            item = BackItem(info.kind);
            return true;
        }
    return false;
}

// The inverse of DltItemByName: row kConditionCount is entry 0 of the back table, the next row
// entry 1, and so on. The row must lie within 0..kDltConditionItemCount-1, as it is used as an
// index.
std::string DltItemName(int item) {
    if (item < kConditionCount) return std::string(Info(KindAt(item)).name);
    return std::string(DltBackConditionTable()[static_cast<size_t>(item - kConditionCount)].name);
}

// The two words are matched exactly, so a file with such a name has to be given as a path, for
// example ./none.
bool IsDltFilterFile(const std::string& filterName) { return filterName != "default" && filterName != "none"; }

int ReadDltFilterFile(const std::string& file, CommandIo& io, DltConditionFilter& filter) {
    std::string configText;
    if (!ReadBoundedFile(file, kMaxIniFileBytes, io, configText)) return kExitBadInput;
    FilterSettings settings = FilterSettings::Defaults(GameId::Dlt);
    if (!ReadConditionSettings(configText, settings)) {
        io.err << texts::NoDltConditionSection(EscapeControls(file)) << '\n';
        return kExitBadInput;
    }
    std::string problem;
    // Converted into a local, because a set or group that does not parse shows up in problem only
    // after the conversion.
    DltConditionFilter read = DltFilterOfSettings(settings, kNoPreviousDraw, &problem);
    if (!problem.empty()) {
        io.err << EscapeControls(file) << "：" << EscapeControls(problem) << '\n';
        return kExitBadInput;
    }
    filter = std::move(read);
    return kExitOk;
}

std::string BuildDltFilterFromArgs(const Args& args, const std::string& filterName, DltConditionFilter& filter,
                                   const DltConditionFilter& fileFilter) {
    std::optional<int> tolerance;
    if (std::string error; !ParseToleranceArg(args, tolerance, error)) return error;
    // Every option is checked before anything is applied.
    std::vector<DltAllow> allows;
    for (const std::string& text : args.Values("allow")) {
        const size_t eq = text.find('=');
        // Without an equals sign this is the whole argument, which the message then quotes.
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
            const ConditionDomain& domain = DomainOfItem<DltShape>(allow.item);
            return "--allow " + name + "：“" + ShownCell(bad) + "”不是 " + name + " 的值或范围（" +
                   std::to_string(domain.minValue) + " 至 " + std::to_string(domain.maxValue) + "）";
        }
        allows.push_back(std::move(allow));
    }
    std::vector<NumberGroup> groups;
    for (const std::string& text : args.Values("group")) {
        NumberGroup group;
        std::string bad;
        if (!ParseNumberGroup(text, group, bad, nullptr, DltShape::kFrontPool, DltShape::kFrontPicks))
            return "--group " + ShownCell(text) + "：无法理解“" + ShownCell(bad) +
                   "”（1 至 35 的前区号码，再接 :MIN-MAX，MIN 与 MAX 在 0 至 5 之间，例如 1,5,9:1-2）";
        groups.push_back(group);
    }
    if (static_cast<int>(groups.size()) > kMaxNumberGroups) return "定胆组最多 6 个";

    // fileFilter counts only when filterName is a file name; the caller must have filled it
    // through ReadDltFilterFile by then.
    DltConditionFilter built = filterName == "default" ? DefaultDltFilter()
                               : filterName == "none"  ? DltConditionFilter{}
                                                       : fileFilter;
    // Without --tolerance the base filter's own value stays.
    if (tolerance) built.tolerance = *tolerance;
    // Switches the row on as well, so --allow works on top of none. A repeated condition replaces
    // the earlier list: BackSum=5 followed by BackSum=9 admits 9 alone.
    for (DltAllow& allow : allows) {
        ConditionFilter::Entry& entry = built.entries[static_cast<size_t>(allow.item)];
        entry.enabled = true;
        entry.useAllowed = true;
        entry.allowed = std::move(allow.values);
    }
    built.groups = std::move(groups);
    filter = std::move(built);
    return {};
}

}  // namespace mirelk::cli
