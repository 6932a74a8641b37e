/*
 * Picks a level's paid amount out of a draw's record and tells whether a version's table must be
 * built per issue.
 */
#include "prize/game_prize_table.h"

namespace mirelk {

std::optional<Fen> PaidAmountOf(const PaidDraw& paid, int level, bool additional) {
    for (const PaidLevel& row : paid.levels)
        if (row.level == level && row.additional == additional && row.amount && *row.amount > 0) return row.amount;
    return std::nullopt;
}

bool DependsOnIssue(const PrizeRuleVersion& version) {
    if (!version.highScaleIssues.empty() || !version.scaleUnknown.empty()) return true;
    // False lets PrizeTableAt reuse the shared table.
    for (const PrizeLevelRule& level : version.levels)
        if (level.onlyAtListedIssues && !level.issues.empty()) return true;
    return false;
}

}  // namespace mirelk
