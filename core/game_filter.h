#pragma once
// The condition filter of each game and the items it judges, for the kernels
// templated on the compile-time shape (the condition judge, the list filter,
// the backtest). A game's items are its 26 front conditions in ConditionKind
// order, then its back conditions (大乐透: BackConditionKind order; 双色球 has
// none), then up to kMaxNumberGroups number groups over the front numbers.
// 双色球's filter is ConditionFilter, whose items are exactly these.

#include <array>
#include <type_traits>
#include <vector>

#include "core/condition_filter.h"
#include "core/game_conditions.h"

namespace mirelk {

template <class Shape>
inline constexpr int kBackConditionsOf = ForGame(Shape::kId, 0, kBackConditionCount);
// The condition rows of the game's filter: front, then back.
template <class Shape>
inline constexpr int kConditionItemsOf = kConditionCount + kBackConditionsOf<Shape>;
// Every item: the condition rows, then the groups.
template <class Shape>
inline constexpr int kFilterItemsOf = kConditionItemsOf<Shape> + kMaxNumberGroups;
template <class Shape>
constexpr int GroupItemOf(int group) {
    return kConditionItemsOf<Shape> + group;
}
static_assert(kFilterItemsOf<SsqShape> == kFilterItemCount && GroupItemOf<SsqShape>(0) == GroupItem(0),
              "the 双色球 items are ConditionFilter's");

// ---- 大乐透 ----
inline constexpr int kDltConditionItemCount = kConditionItemsOf<DltShape>;  // 26 front + 4 back
inline constexpr int kDltFilterItemCount = kFilterItemsOf<DltShape>;        // and the six groups
constexpr int FrontItem(ConditionKind kind) { return Index(kind); }
constexpr int BackItem(BackConditionKind kind) { return kConditionCount + Index(kind); }
constexpr int DltGroupItem(int group) { return GroupItemOf<DltShape>(group); }
static_assert(kDltFilterItemCount < 63, "one bit an item in a 64-bit mask, bit 63 kept for no ticket");

// The 26 front conditions (the 大乐透 domains: bounds as values, zone codes for
// ZoneRatio) and the four back ones, each with bounds or a set of allowed
// values; number groups over the front numbers (NumberGroup::reds: bit n for
// front number n); the previous draw's front numbers; the tolerance k (容错):
// a ticket passes when at most k enabled items fail.
struct DltConditionFilter {
    std::array<ConditionFilter::Entry, kDltConditionItemCount> entries{};
    // At most kMaxNumberGroups; every group given is on.
    std::vector<NumberGroup> groups;
    // kNoPreviousDraw: the previous-draw conditions admit everything.
    PreviousReds previous = kNoPreviousDraw;
    int tolerance = 0;  // clamped to 0..kMaxTolerance when used

    ConditionFilter::Entry& operator[](ConditionKind kind) { return entries[static_cast<size_t>(FrontItem(kind))]; }
    ConditionFilter::Entry& operator[](BackConditionKind kind) { return entries[static_cast<size_t>(BackItem(kind))]; }
    const ConditionFilter::Entry& operator[](ConditionKind kind) const {
        return entries[static_cast<size_t>(FrontItem(kind))];
    }
    const ConditionFilter::Entry& operator[](BackConditionKind kind) const {
        return entries[static_cast<size_t>(BackItem(kind))];
    }
    bool operator==(const DltConditionFilter&) const = default;
};

// The filter type of a game: each game names its own (a game without one does
// not compile).
template <class Shape>
struct GameFilterOf;
template <>
struct GameFilterOf<SsqShape> {
    using type = ConditionFilter;
};
template <>
struct GameFilterOf<DltShape> {
    using type = DltConditionFilter;
};
template <class Shape>
using GameFilter = typename GameFilterOf<Shape>::type;

// The domain of a condition row of the game (front rows: its front table; back rows: the back table).
template <class Shape>
const ConditionDomain& DomainOfItem(int item) {
    if (item < kConditionCount) return FrontConditionDomains<Shape>()[static_cast<size_t>(item)];
    return DltBackConditionTable()[static_cast<size_t>(item - kConditionCount)].domain;
}

}  // namespace mirelk
