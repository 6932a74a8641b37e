#pragma once
// Enumeration of k-subsets as bit masks, in colex order (the order of
// wheel_rule::Rank, so the i-th subset visited has rank i).

#include <bit>
#include <cstdint>

#include "screening/wheel_rule.h"

namespace wheelgen {

using mirelk::wheel_rule::Mask;

inline Mask FullMask(int n) { return n >= 32 ? ~Mask{0} : (Mask{1} << n) - 1; }

// Calls visit(mask) for every k-subset of 0..n-1 (1 <= k <= n < 32) in rank order.
template <typename Visit>
void ForEachSubset(int n, int k, Visit&& visit) {
    Mask v = (Mask{1} << k) - 1;
    const Mask limit = Mask{1} << n;
    while (v < limit) {
        visit(v);
        const Mask t = v | (v - 1);
        v = (t + 1) | (((~t & (0u - ~t)) - 1) >> (std::countr_zero(v) + 1));
    }
}

}  // namespace wheelgen
