/*
 * Turns the stored 大乐透 filter texts into numbers and builds the filter from them.
 * DltFilterOfSettings starts each row from its bounds, lays the allowed values over them when
 * their text parses, then appends the groups that parse. DropUnparsedDltSets runs the same two
 * parsers over the same rows and groups and clears what they refuse, so a filter built afterwards
 * has nothing to report. Neither looks at the settings' game, so the caller must pass 大乐透
 * settings.
 */
#include "settings/dlt_filter_settings.h"

#include <algorithm>
#include <charconv>

#include "core/condition_sets.h"

namespace mirelk {

namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The whole trimmed text must be one number: "7x", "+7" and a value too large for int are refused,
// while a leading minus is accepted.
bool ReadInt(std::string_view text, int& value) {
    text = Trimmed(text);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The item's name for a problem: the front conditions' chart label, the back rows' name.
std::string ItemLabel(int item) {
    if (item < kConditionCount) return std::string(Info(KindAt(item)).chartLabel);
    // Back rows follow the front ones, so item kConditionCount is entry 0 of this table.
    return std::string(DltBackConditionTable()[static_cast<size_t>(item - kConditionCount)].name);
}

}  // namespace

bool ParseDltAllowedValues(int item, std::string_view text, std::vector<int>& values, std::string& badToken) {
    const bool zoneRatio = item == FrontItem(ConditionKind::ZoneRatio);
    const ConditionDomain& domain = DomainOfItem<DltShape>(item);
    const std::string ascii = AsciiFromFullWidth(text);
    // One flag per domain value, so overlapping tokens count once and the result is ascending:
    // "5,3-6" gives 3, 4, 5, 6 where the domain holds them.
    std::vector<bool> admitted(static_cast<size_t>(domain.maxValue - domain.minValue + 1), false);
    size_t start = 0;
    // With <=, an empty text or a trailing comma yields one last empty token, which ReadInt
    // refuses.
    while (start <= ascii.size()) {
        size_t end = ascii.find(',', start);
        if (end == std::string::npos) end = ascii.size();
        const std::string_view token = Trimmed(std::string_view(ascii).substr(start, end - start));
        badToken = std::string(token);
        // Searching from 1 leaves a leading minus as a sign: "-2-3" splits into -2 and 3.
        const size_t dash = token.find('-', 1);
        int first = 0, last = 0;
        if (!ReadInt(token.substr(0, dash), first)) return false;
        if (dash == std::string_view::npos)
            last = first;
        else if (!ReadInt(token.substr(dash + 1), last))
            return false;
        if (last < first) return false;
        bool any = false;
        // Cutting the range to the domain keeps the index valid and the loop short however large
        // the typed numbers are. A range partly outside counts with its inner part; one wholly
        // outside fails below.
        for (int v = std::max(first, domain.minValue); v <= std::min(last, domain.maxValue); ++v) {
            if (zoneRatio && ZoneRatioIndexOf<DltShape>(v) < 0) continue;
            admitted[static_cast<size_t>(v - domain.minValue)] = true;
            any = true;
        }
        if (!any) return false;
        start = end + 1;
    }
    // The output is touched only once every token has parsed, so a failure leaves it as it was.
    values.clear();
    for (size_t i = 0; i < admitted.size(); ++i)
        if (admitted[i]) values.push_back(domain.minValue + static_cast<int>(i));
    badToken.clear();
    return true;
}

DltConditionFilter DltFilterOfSettings(const FilterSettings& s, PreviousReds previous, std::string* problem) {
    DltConditionFilter filter;
    filter.tolerance = std::clamp(s.tolerance, 0, kMaxTolerance);
    filter.previous = previous;
    // Only an empty string is filled, so the first problem stays, and text already there on entry
    // suppresses them all.
    const auto report = [&](const std::string& what, const std::string& token) {
        if (problem && problem->empty()) *problem = what + ": 无法识别“" + token + "”";
    };
    const int rows = std::min(static_cast<int>(s.conditions.size()), kDltConditionItemCount);
    for (int item = 0; item < rows; ++item) {
        const ConditionSetting& row = s.conditions[static_cast<size_t>(item)];
        ConditionFilter::Entry& entry = filter.entries[static_cast<size_t>(item)];
        entry = BoundsEntryOf(row);
        if (row.allowed.empty()) continue;
        std::string bad;
        if (ParseDltAllowedValues(item, row.allowed, entry.allowed, bad)) {
            entry.useAllowed = true;
        } else {
            entry.allowed.clear();
            report(ItemLabel(item), bad);
        }
    }
    for (int g = 0; g < kMaxNumberGroups; ++g) {
        const std::string& text = s.groups[static_cast<size_t>(g)];
        if (text.empty()) continue;
        NumberGroup group;
        std::string bad;
        // Groups that are empty or refused leave no gap in the filter, so a position there need
        // not match the stored number.
        if (ParseNumberGroup(text, group, bad, nullptr, DltShape::kFrontPool, DltShape::kFrontPicks))
            filter.groups.push_back(group);
        else
            report("定胆组" + std::to_string(g + 1), bad);
    }
    return filter;
}

int DropUnparsedDltSets(FilterSettings& s) {
    int dropped = 0;
    const int rows = std::min(static_cast<int>(s.conditions.size()), kDltConditionItemCount);
    for (int item = 0; item < rows; ++item) {
        std::string& text = s.conditions[static_cast<size_t>(item)].allowed;
        std::vector<int> values;
        std::string bad;
        // Rows that are switched off are checked as well.
        if (text.empty() || ParseDltAllowedValues(item, text, values, bad)) continue;
        text.clear();
        ++dropped;
    }
    for (std::string& text : s.groups) {
        NumberGroup group;
        std::string bad;
        if (text.empty() || ParseNumberGroup(text, group, bad, nullptr, DltShape::kFrontPool, DltShape::kFrontPicks))
            continue;
        text.clear();
        ++dropped;
    }
    return dropped;
}

}  // namespace mirelk
