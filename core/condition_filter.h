#pragma once
// A condition filter: per condition whether it is on and the values it admits
// (inclusive bounds, or a set of allowed values), up to six number groups
// ("the ticket holds between a and b of these reds"), the previous draw the
// previous-draw conditions compare with, and a tolerance k (容错): a ticket
// passes when at most k of its enabled items (conditions and groups) fail.

#include <array>
#include <cstdint>
#include <vector>

#include "core/conditions.h"

namespace mirelk {

// Tolerances the filter offers: 0 (every enabled item must hold) to 3.
inline constexpr int kMaxTolerance = 3;

// 定胆组: a set of reds and how many of them a ticket holds, least..most.
struct NumberGroup {
    std::uint64_t reds = 0;  // bit r for red r
    int least = 0;
    int most = kRedsPerTicket;

    bool Admits(int held) const { return held >= least && held <= most; }
    bool operator==(const NumberGroup&) const = default;
};
inline constexpr int kMaxNumberGroups = 6;

// The items a filter judges, in the order the funnel and the tolerance count
// them: the conditions in ConditionKind order, then the groups.
inline constexpr int kFilterItemCount = kConditionCount + kMaxNumberGroups;
constexpr int GroupItem(int group) { return kConditionCount + group; }

struct ConditionFilter {
    struct Entry {
        Entry() = default;
        // Bounds only.
        Entry(bool on, int low, int high) : enabled(on), lower(low), upper(high) {}

        bool enabled = false;
        int lower = 0;  // condition values; zone codes for ZoneRatio
        int upper = 0;
        // When useAllowed, the row admits exactly these values (ascending, no
        // repeats; zone codes for ZoneRatio) and its bounds are not used.
        bool useAllowed = false;
        std::vector<int> allowed;

        bool Admits(int value) const;
        bool operator==(const Entry&) const = default;
    };
    std::array<Entry, kConditionCount> entries{};
    // At most kMaxNumberGroups; every group given is on.
    std::vector<NumberGroup> groups;
    // The previous draw's reds; kNoPreviousDraw: the previous-draw conditions
    // admit everything.
    PreviousReds previous = kNoPreviousDraw;
    // How many enabled items a ticket may fail and still pass, 0..kMaxTolerance.
    int tolerance = 0;

    Entry& operator[](ConditionKind kind) { return entries[static_cast<size_t>(Index(kind))]; }
    const Entry& operator[](ConditionKind kind) const { return entries[static_cast<size_t>(Index(kind))]; }
    bool operator==(const ConditionFilter&) const = default;
};

// Builds a filter from check-box flags and bound-list positions (position pairs
// lower, upper per condition, as the settings store keeps them). A position outside
// its list gives a bound no value reaches from that side. The tolerance is
// clamped to 0..kMaxTolerance (the settings keep what the file holds).
ConditionFilter MakeConditionFilter(const std::array<int, kConditionCount>& flags,
                                    const std::array<int, 2 * kConditionCount>& positions, int tolerance = 0);

// The page's defaults: the conditions that are on by default, their bounds at
// their default positions.
ConditionFilter DefaultConditionFilter(int tolerance = 0);

// Whether an enabled condition fails for these values, the previous draw's
// absence considered.
bool ConditionFails(const ConditionFilter& filter, ConditionKind kind, int value);

// The number of enabled conditions whose value the filter does not admit
// (groups not counted: they need the reds).
int FailedConditions(const ConditionFilter& filter, const ConditionValues& values);
// The number of enabled conditions and groups the reds fail.
int FailedItems(const ConditionFilter& filter, const RedCombo& reds);

bool PassesFilter(const ConditionFilter& filter, const RedCombo& reds);

}  // namespace mirelk
