#pragma once
// The removal funnel of one filter run: item by item (the conditions in
// ConditionKind order, then the number groups), how many of the tickets still
// left each enabled item removed. A rejected
// ticket counts against the first enabled condition it fails beyond the
// tolerance (with tolerance k its (k+1)-th failure), so the removals add up to
// sourceCount - keptCount and a disabled condition removes nothing.

#include <array>
#include <type_traits>

#include "core/condition_filter.h"
#include "core/game_filter.h"

namespace mirelk {

struct FilterFunnel {
    int sourceCount = 0;                          // tickets the run started from
    int keptCount = 0;                            // tickets that passed (failed at most `tolerance` enabled conditions)
    int tolerance = 0;                            // the run's tolerance (容错)
    std::array<int, kFilterItemCount> removed{};  // by filter item

    int Removed(ConditionKind kind) const { return removed[static_cast<size_t>(Index(kind))]; }
    int RemovedByGroup(int group) const { return removed[static_cast<size_t>(GroupItem(group))]; }
};

// The funnel of a 大乐透 run, as FilterFunnel over the 大乐透 items (front
// conditions, back conditions, groups); a record that is no 大乐透 ticket (five
// distinct front numbers 1..35, two distinct back numbers 1..12) never passes
// and counts in notATicket. The removals and notATicket add up to
// sourceCount - keptCount.
struct DltFilterFunnel {
    int sourceCount = 0;
    int keptCount = 0;
    int tolerance = 0;
    int notATicket = 0;
    std::array<int, kDltFilterItemCount> removed{};
};

// The funnel of a game's filter: each game names its own.
template <class Shape>
struct GameFilterFunnelOf;
template <>
struct GameFilterFunnelOf<SsqShape> {
    using type = FilterFunnel;
};
template <>
struct GameFilterFunnelOf<DltShape> {
    using type = DltFilterFunnel;
};
template <class Shape>
using GameFilterFunnel = typename GameFilterFunnelOf<Shape>::type;

}  // namespace mirelk
