#include "core/condition_filter.h"

#include <algorithm>
#include <climits>

namespace mirelk {

ConditionFilter MakeConditionFilter(const std::array<int, kConditionCount>& flags,
                                    const std::array<int, 2 * kConditionCount>& positions, int tolerance) {
    ConditionFilter filter;
    filter.tolerance = std::clamp(tolerance, 0, kMaxTolerance);
    for (int k = 0; k < kConditionCount; ++k) {
        auto& entry = filter.entries[static_cast<size_t>(k)];
        entry.enabled = flags[static_cast<size_t>(k)] != 0;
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
        flags[static_cast<size_t>(k)] = 1;
        positions[static_cast<size_t>(2 * k)] = info.defaultLowerPos;
        positions[static_cast<size_t>(2 * k + 1)] = info.defaultUpperPos;
    }
    return MakeConditionFilter(flags, positions, tolerance);
}

int FailedConditions(const ConditionFilter& filter, const ConditionValues& values) {
    int failed = 0;
    for (size_t k = 0; k < values.size(); ++k) {
        const auto& entry = filter.entries[k];
        if (entry.enabled && (values[k] < entry.lower || values[k] > entry.upper)) ++failed;
    }
    return failed;
}

bool PassesFilter(const ConditionFilter& filter, const ConditionValues& values) {
    return FailedConditions(filter, values) <= std::max(filter.tolerance, 0);
}

bool PassesFilter(const ConditionFilter& filter, const RedCombo& reds) {
    return PassesFilter(filter, ComputeAllConditions(reds));
}

}  // namespace mirelk
