#include "prize/game_prize_table.h"

namespace mirelk {

bool DependsOnIssue(const PrizeRuleVersion& version) {
    if (!version.highScaleIssues.empty() || !version.scaleUnknown.empty()) return true;
    for (const PrizeLevelRule& level : version.levels)
        if (level.onlyAtListedIssues && !level.issues.empty()) return true;
    return false;
}

}  // namespace mirelk
