#include "prize/dlt_prize_table.h"

namespace mirelk {

DltPrizeTable BuildDltPrizeTable(const PrizeRuleVersion& version, bool additional, std::string_view issue) {
    DltPrizeTable table;
    table.version = &version;
    table.additional = additional;
    table.levelCount = static_cast<int>(version.levels.size());
    for (int front = 0; front <= DltShape::kFrontPicks; ++front) {
        for (int back = 0; back <= DltShape::kBackPicks; ++back) {
            const PrizeAward award = AwardOf(version, front, back, additional, issue);
            // A level past the columns is left out rather than written past them;
            // the prize tests keep that from happening.
            if (award.level <= 0 || award.level > kDltLevelMax) continue;
            const auto lvl = static_cast<std::size_t>(award.level);
            table.level[static_cast<std::size_t>(front)][static_cast<std::size_t>(back)] =
                static_cast<std::int8_t>(award.level);
            table.name[lvl] = award.name;
            table.amount[lvl] = award.amount;
            table.estimate[lvl] = award.estimate;
        }
    }
    for (std::size_t lvl = 1; lvl <= kDltLevelMax && lvl <= version.levels.size(); ++lvl)
        if (table.name[lvl].empty()) table.name[lvl] = version.levels[lvl - 1].name;
    return table;
}

DltPrizeTable DltPrizeTableAt(std::string_view issue, bool additional) {
    const PrizeRuleBook& book = PrizeRulesOf(GameId::Dlt);
    const PrizeRuleVersion* version = VersionAt(book, issue);
    if (version == nullptr) version = &book.versions.front();
    return BuildDltPrizeTable(*version, additional, issue);
}

}  // namespace mirelk
