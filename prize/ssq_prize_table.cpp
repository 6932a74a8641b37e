#include "prize/ssq_prize_table.h"

#include <vector>

namespace mirelk {

SsqPrizeTable BuildSsqPrizeTable(const PrizeRuleVersion& version, std::string_view issue) {
    return BuildPrizeTableOf<SsqShape, kPrizeLevelCount, std::int32_t>(version, false, issue);
}

namespace {

// A version whose amounts or levels depend on the draw: a level paid at listed
// issues only, or a second scale of amounts.
bool DependsOnIssue(const PrizeRuleVersion& version) {
    if (!version.highScaleIssues.empty() || !version.scaleUnknown.empty()) return true;
    for (const PrizeLevelRule& level : version.levels)
        if (level.onlyAtListedIssues && !level.issues.empty()) return true;
    return false;
}

// The issue-free table of each 双色球 version, built once.
const std::vector<SsqPrizeTable>& SharedTables() {
    static const std::vector<SsqPrizeTable> tables = [] {
        std::vector<SsqPrizeTable> out;
        for (const PrizeRuleVersion& version : PrizeRulesOf(GameId::Ssq).versions)
            out.push_back(BuildSsqPrizeTable(version));
        return out;
    }();
    return tables;
}

}  // namespace

SsqPrizeTable SsqPrizeTableAt(std::string_view issue) {
    const PrizeRuleBook& book = PrizeRulesOf(GameId::Ssq);
    const PrizeRuleVersion* version = VersionAt(book, issue);
    if (version == nullptr) version = &book.versions.front();
    if (DependsOnIssue(*version)) return BuildSsqPrizeTable(*version, issue);
    return SharedTables()[static_cast<std::size_t>(version - book.versions.data())];
}

const SsqPrizeTable& NewestSsqPrizeTable() { return SharedTables().back(); }

}  // namespace mirelk
