#pragma once
// What a condition filter would have done to the real draws: over the newest W
// draws of the history, how many pass each item (condition or number group)
// alone, how many pass the enabled items together (failing at most the filter's
// tolerance of them), and what each item costs at the margin (the draws it alone
// rejects among those the other enabled items let through). The previous-draw
// conditions compare each draw with the draw before it (the filter's own
// `previous` is not used); the oldest draw has none, so they cannot fail there.

#include <array>

#include "core/condition_filter.h"
#include "core/history.h"

namespace mirelk {

struct ConditionBacktest {
    ConditionFilter filter;  // the filter the figures are for
    int window = 0;          // draws looked at: the newest min(W, draws in the history)
    int judged = 0;          // of them, the draws that follow the line rule
    int skipped = 0;         // of them, the draws that break it: left out of every figure
    int passedAll = 0;       // judged draws that fail at most filter.tolerance enabled conditions

    struct Figure {
        // Judged draws whose value lies within the condition's bounds.
        int passedAlone = 0;
        // Judged draws outside this condition's bounds that the other enabled
        // conditions let through (with tolerance k: that fail exactly k of them),
        // so this condition alone rejects them. For a disabled condition: the
        // draws it would remove from passedAll if it were switched on.
        int marginalRejects = 0;
    };
    // By filter item: the conditions, then the groups (GroupItem).
    std::array<Figure, kFilterItemCount> conditions{};

    const Figure& operator[](ConditionKind kind) const { return conditions[static_cast<size_t>(Index(kind))]; }
    const Figure& Group(int group) const { return conditions[static_cast<size_t>(GroupItem(group))]; }
};

// A window of 0 or less looks at no draw.
ConditionBacktest RunConditionBacktest(const ConditionFilter& filter, const DrawHistory& history, int window);

// part * 100 / whole, 0 when whole is 0.
double SharePercent(int part, int whole);

}  // namespace mirelk
