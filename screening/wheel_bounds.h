#pragma once
// A lower bound on the rows of any wheel of a guarantee for n positions, shown
// beside a generated wheel so a player sees how far it can be from the best.

#include <cstdint>
#include <string_view>

#include "screening/wheel_guarantee.h"

namespace mirelk {

struct WheelLowerBound {
    std::int64_t rows = 0;
    // "Schönheim 界" for p = t (a covering design); "计数界" for p > t.
    std::string_view name;
};

// p = t: Schönheim's bound ceil(n/k ceil((n-1)/(k-1) ... ceil((n-t+1)/(k-t+1)))).
//   Why: the rows through any one position, without it, cover every (t-1)-subset
//   of the other n - 1, so position-wise counting nests.
// p > t: the counting bound ceil(C(n', p) / S(n')), S(n') the p-subsets one row
//   satisfies, at its largest over k <= n' <= n. Why: every p-subset needs a
//   row, no row serves more than S of them, and a wheel for n gives one for
//   n - 1 (a row holding the dropped position takes any other instead).
// Rows 0 for an invalid guarantee or n.
WheelLowerBound LowerBoundOf(const Guarantee& g, int n);

}  // namespace mirelk
