#pragma once
// Enumeration of k-subsets as bit masks, in colex order (the order of
// wheel_rule::Rank, so the i-th subset visited has rank i): the library's own
// (screening/wheel_subsets.h), on the generator's 32-bit masks.

#include "screening/wheel_rule.h"
#include "screening/wheel_subsets.h"

namespace wheelgen {

using mirelk::wheel_rule::Mask;

// n < 32, so every mask fits the generator's masks.
inline Mask FullMask(int n) { return static_cast<Mask>(mirelk::wheel_subsets::FullMask(n)); }

// Calls visit(mask) for every k-subset of 0..n-1 (1 <= k <= n < 32) in rank order.
template <typename Visit>
void ForEachSubset(int n, int k, Visit&& visit) {
    mirelk::wheel_subsets::ForEachSubset(n, k, [&](mirelk::wheel_subsets::Mask m) { visit(static_cast<Mask>(m)); });
}

}  // namespace wheelgen
