#include "prize/dlt_prize_table.h"

namespace mirelk {

DltPrizeTable BuildDltPrizeTable(const PrizeRuleVersion& version, bool additional, std::string_view issue) {
    return BuildPrizeTableOf<DltShape, kDltLevelMax, std::int64_t>(version, additional, issue);
}

DltPrizeTable DltPrizeTableAt(std::string_view issue, bool additional) {
    const PrizeRuleBook& book = PrizeRulesOf(GameId::Dlt);
    const PrizeRuleVersion* version = VersionAt(book, issue);
    if (version == nullptr) version = &book.versions.front();
    return BuildDltPrizeTable(*version, additional, issue);
}

}  // namespace mirelk
