#include "prize/ssq_prize_table.h"

#include <vector>

namespace mirelk {

SsqPrizeTable BuildSsqPrizeTable(const PrizeRuleVersion& version, std::string_view issue) {
    SsqPrizeTable table;
    table.version = &version;
    for (int matched = 0; matched <= kRedsPerTicket; ++matched) {
        for (int blue = 0; blue <= 1; ++blue) {
            const PrizeAward award = AwardOf(version, matched, blue, false, issue);
            // A level without a column (see kPrizeLevelCount) is left out rather
            // than written past the columns; the prize tests keep that from happening.
            if (award.level <= kNoPrize || award.level > kPrizeLevelCount) continue;
            const auto lvl = static_cast<std::size_t>(award.level);
            table.level[static_cast<std::size_t>(matched)][static_cast<std::size_t>(blue)] =
                static_cast<std::int8_t>(award.level);
            table.name[lvl] = award.name;
            table.amount[lvl] = static_cast<std::int32_t>(award.amount);
            table.estimate[lvl] = award.estimate;
        }
    }
    // Names of levels no hit pair reaches (none today) still title their columns.
    for (std::size_t lvl = 1; lvl <= kPrizeLevelCount && lvl <= version.levels.size(); ++lvl)
        if (table.name[lvl].empty()) table.name[lvl] = version.levels[lvl - 1].name;
    return table;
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
