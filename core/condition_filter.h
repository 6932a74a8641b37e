#pragma once
// A ticket passes when every enabled condition lies within its inclusive bounds,
// or, with a tolerance k (容错), when at most k of them do not.

#include <array>

#include "core/conditions.h"

namespace mirelk {

// Tolerances the filter offers: 0 (every enabled condition must hold) to 3.
inline constexpr int kMaxTolerance = 3;

struct ConditionFilter {
    struct Entry {
        bool enabled = false;
        int lower = 0;  // condition values; zone codes for ZoneRatio
        int upper = 0;
    };
    std::array<Entry, kConditionCount> entries{};
    // How many enabled conditions a ticket may fail and still pass, 0..kMaxTolerance.
    int tolerance = 0;

    Entry& operator[](ConditionKind kind) { return entries[static_cast<size_t>(Index(kind))]; }
    const Entry& operator[](ConditionKind kind) const { return entries[static_cast<size_t>(Index(kind))]; }
};

// Builds a filter from check-box flags and bound-list positions (position pairs
// lower, upper per condition, as the settings store keeps them). A position outside
// its list gives a bound no value reaches from that side. The tolerance is
// clamped to 0..kMaxTolerance (the settings keep what the file holds).
ConditionFilter MakeConditionFilter(const std::array<int, kConditionCount>& flags,
                                    const std::array<int, 2 * kConditionCount>& positions, int tolerance = 0);

// The page's defaults: every condition on, its bounds at their default positions.
ConditionFilter DefaultConditionFilter(int tolerance = 0);

// The number of enabled conditions whose value lies outside their bounds.
int FailedConditions(const ConditionFilter& filter, const ConditionValues& values);

bool PassesFilter(const ConditionFilter& filter, const ConditionValues& values);
bool PassesFilter(const ConditionFilter& filter, const RedCombo& reds);

}  // namespace mirelk
