/*
 * Fixes the shape, level count and amount type of the shared table templates for 双色球, so callers
 * need no template arguments.
 */
#include "prize/ssq_prize_table.h"

namespace mirelk {

SsqPrizeTable BuildSsqPrizeTable(const PrizeRuleVersion& version, std::string_view issue) {
    return BuildPrizeTableOf<SsqShape, kPrizeLevelCount, std::int32_t>(version, false, issue);
}

SsqPrizeTable SsqPrizeTableAt(std::string_view issue) {
    return PrizeTableAt<SsqShape, kPrizeLevelCount, std::int32_t>(issue, false);
}

SsqPrizeTable SsqPrizeTableAt(std::string_view issue, const PaidDraw* paid) {
    return PrizeTableAt<SsqShape, kPrizeLevelCount, std::int32_t>(issue, false, paid);
}

const SsqPrizeTable& NewestSsqPrizeTable() {
    // back() is the newest version only while the shared tables keep the rule book's oldest-first
    // order.
    return SharedPrizeTables<SsqShape, kPrizeLevelCount, std::int32_t>(false).back();
}

}  // namespace mirelk
