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
#include "core/game_filter.h"
#include "core/history.h"

namespace mirelk {

// The figures of one game's filter (GameFilter<Shape>); its items are the
// game's (core/game_filter.h): 大乐透's front conditions, back conditions, then
// groups.
template <class Shape>
struct GameConditionBacktest {
    GameFilter<Shape> filter;  // the filter the figures are for
    int window = 0;            // draws looked at: the newest min(W, draws in the history)
    int judged = 0;            // of them, the draws that follow the line rule
    int skipped = 0;           // of them, the draws that break it: left out of every figure
    int passedAll = 0;         // judged draws that fail at most filter.tolerance enabled conditions

    struct Figure {
        // Judged draws whose value lies within the condition's bounds.
        int passedAlone = 0;
        // Judged draws outside this condition's bounds that the other enabled
        // conditions let through (with tolerance k: that fail exactly k of them),
        // so this condition alone rejects them. For a disabled condition: the
        // draws it would remove from passedAll if it were switched on.
        int marginalRejects = 0;
    };
    // By filter item: the conditions, then the groups (GroupItemOf).
    std::array<Figure, kFilterItemsOf<Shape>> conditions{};

    const Figure& operator[](ConditionKind kind) const { return conditions[static_cast<size_t>(Index(kind))]; }
    const Figure& operator[](BackConditionKind kind) const requires(kBackConditionsOf<Shape> > 0) {
        return conditions[static_cast<size_t>(kConditionCount + Index(kind))];
    }
    const Figure& Group(int group) const { return conditions[static_cast<size_t>(GroupItemOf<Shape>(group))]; }
};
using ConditionBacktest = GameConditionBacktest<SsqShape>;
using DltConditionBacktest = GameConditionBacktest<DltShape>;

// A window of 0 or less looks at no draw. The history is read as a history of
// the filter's game.
ConditionBacktest RunConditionBacktest(const ConditionFilter& filter, const DrawHistory& history, int window);
DltConditionBacktest RunConditionBacktest(const DltConditionFilter& filter, const DrawHistory& history, int window);

// part * 100 / whole, 0 when whole is 0.
double SharePercent(int part, int whole);

}  // namespace mirelk
