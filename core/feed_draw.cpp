/*
 * Runs the feed's numbers through the import merge first, because the fate each draw gets there
 * decides whether its amounts reach `prizes`.
 */
#include "core/feed_draw.h"

namespace mirelk {

FeedMerge MergeFeedDraws(const DrawHistory& base, const std::vector<FeedDraw>& draws, PaidPrizes& prizes) {
    std::vector<ImportedDraw> imported;
    imported.reserve(draws.size());
    for (const FeedDraw& draw : draws) imported.push_back(draw.draw);
    FeedMerge result;
    result.merge = MergeImportedDraws(base, imported, false);
    for (std::size_t k = 0; k < draws.size(); ++k) {
        // Fates are matched to draws by index, so `imported` must keep one entry per draw, in
        // order.
        if (result.merge.fates[k] == DrawFate::Conflict) continue;
        const PaidDraw& paid = draws[k].paid;
        if (!paid.sales && !paid.pool && paid.levels.empty()) continue;
        prizes.Put(paid);
        ++result.paidKept;
    }
    return result;
}

std::string NewestIssue(const DrawHistory& history) {
    std::string newest;
    for (int i = 0; i < history.Count(); ++i) {
        std::string issue = history.IssueText(i);
        // Scanning every issue keeps the result independent of the history's order.
        if (newest.empty() || IssueBefore(newest, issue)) newest = std::move(issue);
    }
    return newest;
}

}  // namespace mirelk
