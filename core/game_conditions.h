#pragma once
// The conditions of each game: the 26 conditions of ConditionKind computed on
// a game's front numbers with that game's big line and zones, each game's
// table of their domains and default bounds, and the back-zone conditions of
// 大乐透. The calculators are templates on the compile-time shape (SsqShape,
// DltShape); the 双色球 instantiation is what ComputeAllConditions runs.
//
// The definitions are the 双色球 ones over the game's picks: the AC value
// counts the distinct differences of the pairs beyond picks − 1; the runs,
// gaps, tails, 012 paths and previous-draw conditions read the same way over
// five numbers as over six.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/conditions.h"
#include "core/game.h"

namespace mirelk {

template <class Shape>
constexpr const GameDescription& GameOfShape() {
    return *ForGame(Shape::kId, &Ssq, &Dlt);
}

// The front numbers of a ticket of the shape (双色球: a RedCombo) and its back numbers.
template <class Shape>
using FrontNumbers = std::array<std::int8_t, Shape::kFrontPicks>;
template <class Shape>
using BackNumbers = std::array<std::int8_t, Shape::kBackPicks>;

// The front-number facts of a game the conditions use, as constants.
template <class Shape>
struct FrontRules {
    static constexpr int kPool = Shape::kFrontPool;
    static constexpr int kPicks = Shape::kFrontPicks;
    static constexpr int kFirstBig = GameOfShape<Shape>().frontBigFrom;  // kFirstBig..kPool are big
    static constexpr int kLastZone1 = GameOfShape<Shape>().zones[0].last;
    static constexpr int kLastZone2 = GameOfShape<Shape>().zones[1].last;
    // The ways of spreading the picks over the three zones: C(picks + 2, 2).
    static constexpr int kZoneRatioCount = (kPicks + 1) * (kPicks + 2) / 2;
    // Their codes zone1*100 + zone2*10 + zone3, ascending.
    static constexpr std::array<int, kZoneRatioCount> kZoneRatioCodes = [] {
        std::array<int, kZoneRatioCount> codes{};
        std::size_t i = 0;
        for (int zone1 = 0; zone1 <= kPicks; ++zone1)
            for (int zone2 = 0; zone1 + zone2 <= kPicks; ++zone2)
                codes[i++] = zone1 * 100 + zone2 * 10 + (kPicks - zone1 - zone2);
        return codes;
    }();
    // The fewest distinct differences the picks can have (all in a row).
    static constexpr int kAcOffset = kPicks - 1;
};

// The 双色球 rules are the engine's named constants.
static_assert(FrontRules<SsqShape>::kFirstBig == kFirstBigRed && FrontRules<SsqShape>::kLastZone1 == kLastZone1Red &&
              FrontRules<SsqShape>::kLastZone2 == kLastZone2Red && FrontRules<SsqShape>::kPool == kRedMax);
static_assert(FrontRules<SsqShape>::kZoneRatioCodes == kZoneRatioCodes);
static_assert(FrontRules<DltShape>::kZoneRatioCount == 21);

// Position of a zone code in the game's code list, or -1 when it is not one.
template <class Shape>
constexpr int ZoneRatioIndexOf(int code) {
    const auto& codes = FrontRules<Shape>::kZoneRatioCodes;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) return static_cast<int>(i);
    return -1;
}

// Every condition value of the front numbers in ascending order, with the
// previous draw's front numbers as a set (bit n for number n). Instantiated for
// SsqShape and DltShape.
template <class Shape>
ConditionValues ComputeFrontConditions(const FrontNumbers<Shape>& ascending, PreviousReds previous = kNoPreviousDraw);
extern template ConditionValues ComputeFrontConditions<SsqShape>(const FrontNumbers<SsqShape>&, PreviousReds);
extern template ConditionValues ComputeFrontConditions<DltShape>(const FrontNumbers<DltShape>&, PreviousReds);

// What values a condition takes in a game and where its bounds start. The
// ZoneRatio row holds codes in minValue/maxValue/default bounds and positions
// of the game's code list in listFirst/listLast, as ConditionInfo does.
struct ConditionDomain {
    int minValue;  // over all front sets of the game
    int maxValue;
    int listFirst;  // bound lists: first and last item
    int listLast;
    int defaultLower;  // default bounds, as values
    int defaultUpper;
};
using ConditionDomains = std::array<ConditionDomain, kConditionCount>;

// One table per game, in ConditionKind order. The 双色球 one is read from
// ConditionTable(), so the two cannot disagree.
template <class Shape>
const ConditionDomains& FrontConditionDomains();
template <>
const ConditionDomains& FrontConditionDomains<SsqShape>();
template <>
const ConditionDomains& FrontConditionDomains<DltShape>();

// ---- The back-zone conditions, 大乐透 only ----
// They come after the 26 front conditions of the game, in this order.
enum class BackConditionKind : int { BackSum, BackSpan, BackOddCount, BackBigCount };
inline constexpr int kBackConditionCount = 4;
constexpr int Index(BackConditionKind kind) { return static_cast<int>(kind); }

struct BackConditionInfo {
    BackConditionKind kind;
    std::string_view name;  // "BackSum"
    ConditionDomain domain;
};
const std::array<BackConditionInfo, kBackConditionCount>& DltBackConditionTable();

using BackConditionValues = std::array<int, kBackConditionCount>;
// The back numbers in any order.
BackConditionValues ComputeBackConditions(const BackNumbers<DltShape>& back);

}  // namespace mirelk
