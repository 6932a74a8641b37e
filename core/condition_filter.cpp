/*
 * Builds condition filters and counts how many enabled items a ticket fails. A ticket goes from
 * PassesFilter to FailedItems, which computes its condition values, adds up the failing conditions
 * through ConditionFails and Admits, and then adds the failing groups. Both builders end in
 * MakeConditionFilter, so bounds are looked up from list positions in one place.
 */
#include "core/condition_filter.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace mirelk {

bool ConditionFilter::Entry::Admits(int value) const {
    // The binary search relies on `allowed` being ascending. An empty list admits nothing.
    if (useAllowed) return std::binary_search(allowed.begin(), allowed.end(), value);
    return value >= lower && value <= upper;
}

ConditionFilter MakeConditionFilter(const std::array<int, kConditionCount>& flags,
                                    const std::array<int, 2 * kConditionCount>& positions, int tolerance) {
    ConditionFilter filter;
    filter.tolerance = std::clamp(tolerance, 0, kMaxTolerance);
    for (int k = 0; k < kConditionCount; ++k) {
        auto& entry = filter.entries[static_cast<size_t>(k)];
        entry.enabled = flags[static_cast<size_t>(k)] != 0;
        // When the lookup fails, a lower bound of INT_MAX or an upper bound of INT_MIN makes the
        // range empty, so an enabled condition rejects every ticket instead of quietly admitting
        // it.
        if (!BoundValueAt(KindAt(k), positions[static_cast<size_t>(2 * k)], entry.lower)) entry.lower = INT_MAX;
        if (!BoundValueAt(KindAt(k), positions[static_cast<size_t>(2 * k + 1)], entry.upper)) entry.upper = INT_MIN;
    }
    return filter;
}

ConditionFilter DefaultConditionFilter(int tolerance) {
    std::array<int, kConditionCount> flags{};
    std::array<int, 2 * kConditionCount> positions{};
    for (int k = 0; k < kConditionCount; ++k) {
        const ConditionInfo& info = ConditionTable()[static_cast<size_t>(k)];
        flags[static_cast<size_t>(k)] = info.onByDefault ? 1 : 0;
        positions[static_cast<size_t>(2 * k)] = info.defaultLowerPos;
        positions[static_cast<size_t>(2 * k + 1)] = info.defaultUpperPos;
    }
    return MakeConditionFilter(flags, positions, tolerance);
}

bool ConditionFails(const ConditionFilter& filter, ConditionKind kind, int value) {
    const auto& entry = filter[kind];
    if (!entry.enabled) return false;
    // This comes before Admits because a count against a missing draw carries no information about
    // the ticket.
    if (Info(kind).needsPrevious && filter.previous == kNoPreviousDraw) return false;
    return !entry.Admits(value);
}

int FailedConditions(const ConditionFilter& filter, const ConditionValues& values) {
    int failed = 0;
    for (int k = 0; k < kConditionCount; ++k)
        failed += ConditionFails(filter, KindAt(k), values[static_cast<size_t>(k)]);
    return failed;
}

int FailedItems(const ConditionFilter& filter, const RedCombo& reds) {
    int failed = FailedConditions(filter, ComputeAllConditions(reds, filter.previous));
    const PreviousReds bits = PreviousRedsOf(reds);
    // A group fails by adding 1 to the same total as the conditions, so both kinds of item draw on
    // one tolerance.
    for (const NumberGroup& group : filter.groups) failed += !group.Admits(std::popcount(bits & group.reds));
    return failed;
}

bool PassesFilter(const ConditionFilter& filter, const RedCombo& reds) {
    // A negative tolerance counts as 0; otherwise even a ticket with no failures would be
    // rejected.
    return FailedItems(filter, reds) <= std::max(filter.tolerance, 0);
}

}  // namespace mirelk
