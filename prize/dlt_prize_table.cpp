/*
 * Binds the shared prize table templates to 大乐透, with its shape, its level limit and 64-bit
 * amounts, so that callers get plain functions for a given version or issue.
 */
#include "prize/dlt_prize_table.h"

namespace mirelk {

DltPrizeTable BuildDltPrizeTable(const PrizeRuleVersion& version, bool additional, std::string_view issue) {
    return BuildPrizeTableOf<DltShape, kDltLevelMax, std::int64_t>(version, additional, issue);
}

DltPrizeTable DltPrizeTableAt(std::string_view issue, bool additional) {
    return PrizeTableAt<DltShape, kDltLevelMax, std::int64_t>(issue, additional);
}

DltPrizeTable DltPrizeTableAt(std::string_view issue, bool additional, const PaidDraw* paid) {
    return PrizeTableAt<DltShape, kDltLevelMax, std::int64_t>(issue, additional, paid);
}

}  // namespace mirelk
