#pragma once
// A ticket passes when every enabled condition lies within its inclusive bounds.

#include <array>

#include "core/conditions.h"

namespace mirelk {

struct ConditionFilter {
    struct Entry {
        bool enabled = false;
        int lower = 0;  // condition values; zone codes for ZoneRatio
        int upper = 0;
    };
    std::array<Entry, kConditionCount> entries{};

    Entry& operator[](ConditionKind kind) { return entries[static_cast<size_t>(Index(kind))]; }
    const Entry& operator[](ConditionKind kind) const { return entries[static_cast<size_t>(Index(kind))]; }
};

// Builds a filter from check-box flags and bound-list positions (position pairs
// lower, upper per condition, as the settings store keeps them). A position outside
// its list gives a bound no value reaches from that side.
ConditionFilter MakeConditionFilter(const std::array<int, kConditionCount>& flags,
                                    const std::array<int, 2 * kConditionCount>& positions);

bool PassesFilter(const ConditionFilter& filter, const ConditionValues& values);
bool PassesFilter(const ConditionFilter& filter, const RedCombo& reds);

}  // namespace mirelk
