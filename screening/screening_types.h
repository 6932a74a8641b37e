#pragma once
// The choices of the compound screening page and the fixed sizes of its lists.

#include <cstdint>

#include "core/ticket.h"

namespace mirelk {

// One per ball button; the values are the ones scheme files store.
enum class BallState : std::int8_t {
    Unselected = 0,
    Selected = 1,  // an ordinary red number, or a chosen blue number
    Banker = 2,    // red only: a number every ticket must hold
};

// How blue numbers are given to the red combinations ("expansionModeCombo").
enum class ExpansionMode : int { Product = 0, Sequential = 1, Random = 2 };
inline constexpr int kExpansionModeCount = 3;

// Whether the wheel reduction honours the bankers ("standardRadio" and "withBankersRadio").
enum class ReductionMode : int { Standard = 0, WithBankers = 1 };
inline constexpr int kReductionModeCount = 2;

// Items of the guarantee "guaranteeCombo" (WheelGuarantee values 0..4).
inline constexpr int kGuaranteeChoices = 5;

// The list a filter run starts from ("filterMenu").
enum class FilterSource : int { None = -1, Expansion = 0, Reduction = 1, Water = 2 };

// The list the result list displays.
enum class ShownList : int { None = -1, Expansion = 0, Reduction = 1, Water = 2, Filtered = 3 };

// Whether the shown list still follows from what the page shows now.
enum class ListFreshness : int {
    Current,           // it does (or no list is shown)
    SelectionChanged,  // the balls, modes, guarantee or water numbers have changed since it was made
    CoverageChanged,   // the coverage rate has changed since the reduction it came from
    FilterChanged,     // the filtered list: the conditions or the tolerance have changed since the run
};

// The two water drop-downs, "water1Combo" and "water2Combo".
enum class WaterBox : int { First = 0, Second = 1 };

inline constexpr int kMaxBankers = 6;
// Compounds of more reds are counted but never expanded, reduced or filtered.
inline constexpr int kMaxExpandableReds = 25;
// Water drop-downs list "0".."33"; position 0 means no water number.
inline constexpr int kWaterPositions = kRedMax + 1;

// The largest lists: C(25, 6) x 16 expanded tickets; 11,302 rows x 16 blues of
// the largest wheel; that reduction with two water numbers (each ticket and its
// 15 variants: x 16, whatever the blues). A filter run may start from either of
// the two big lists, so the filtered list takes the larger of them.
inline constexpr int kExpansionCapacity = 177'100 * kBlueMax;
inline constexpr int kReductionCapacity = 11'302 * kBlueMax;
inline constexpr int kWaterCapacity = kReductionCapacity * 16;
inline constexpr int kFilteredCapacity = kWaterCapacity > kExpansionCapacity ? kWaterCapacity : kExpansionCapacity;

}  // namespace mirelk
