#pragma once
// The removal funnel of one filter run: condition by condition in dialog order,
// how many of the tickets still left each enabled condition removed. A rejected
// ticket counts against the first enabled condition it fails beyond the
// tolerance (with tolerance k its (k+1)-th failure), so the removals add up to
// sourceCount - keptCount and a disabled condition removes nothing.

#include <array>

#include "core/conditions.h"

namespace mirelk {

struct FilterFunnel {
    int sourceCount = 0;                         // tickets the run started from
    int keptCount = 0;                           // tickets that passed (failed at most `tolerance` enabled conditions)
    int tolerance = 0;                           // the run's tolerance (容错)
    std::array<int, kConditionCount> removed{};  // by ConditionKind

    int Removed(ConditionKind kind) const { return removed[static_cast<size_t>(Index(kind))]; }
};

}  // namespace mirelk
