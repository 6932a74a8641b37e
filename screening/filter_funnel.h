#pragma once
// The removal funnel of one filter run: condition by condition in dialog order,
// how many of the tickets still left each enabled condition removed. A ticket
// counts against the first enabled condition it fails, so the removals add up
// to sourceCount - keptCount and a disabled condition removes nothing.

#include <array>

#include "core/conditions.h"

namespace mirelk {

struct FilterFunnel {
    int sourceCount = 0;  // tickets the run started from
    int keptCount = 0;    // tickets that passed every enabled condition
    std::array<int, kConditionCount> removed{};  // by ConditionKind

    int Removed(ConditionKind kind) const { return removed[static_cast<size_t>(Index(kind))]; }
};

}  // namespace mirelk
