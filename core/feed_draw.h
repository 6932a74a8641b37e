#pragma once
// A draw as an official feed publishes it: its numbers and the money it paid.
// Merged into the history by the import's rules (new issues added, identical
// ones skipped, a conflict kept as the history has it and reported), the paid
// amounts kept for every draw whose numbers agree with the history.

#include <vector>

#include "core/draw_import.h"
#include "core/history_merge.h"
#include "core/paid_prizes.h"

namespace mirelk {

struct FeedDraw {
    ImportedDraw draw;  // its `line` is the draw's place in the answers, from 1
    PaidDraw paid;      // its issue is the draw's
};

struct FeedMerge {
    HistoryMerge merge;  // never takes the feed's numbers over a conflicting draw
    int paidKept = 0;    // draws whose amounts went into the prize record
};

// Merges `draws` into a copy of `base` and their amounts into `prizes` (all but
// those of conflicting draws, which stay as they were).
FeedMerge MergeFeedDraws(const DrawHistory& base, const std::vector<FeedDraw>& draws, PaidPrizes& prizes);

// The newest issue of `history` (by IssueBefore), empty for an empty history.
std::string NewestIssue(const DrawHistory& history);

}  // namespace mirelk
