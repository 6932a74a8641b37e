/*
 * Finds a scored condition's title: front indices read the shared condition table, later ones the
 * local back list, shifted by the front count, and others give an empty view.
 */
#include "scoring/dlt_score_tables.h"

namespace mirelk {

namespace {
constexpr std::array<std::string_view, kBackConditionCount> kBackTitles = {"后区和值得分", "后区跨度得分",
                                                                           "后区奇数得分", "后区大号得分"};
}  // namespace

std::string_view DltScoreTitle(int k) {
    if (k < 0 || k >= kDltScoredCount) return {};
    if (k < kDltScoredFrontCount) return ConditionTable()[static_cast<size_t>(k)].scoreTitle;
    return kBackTitles[static_cast<size_t>(k - kDltScoredFrontCount)];
}

}  // namespace mirelk
