#pragma once
// A lower bound on the rows of any wheel of a guarantee for n positions, shown
// beside a generated wheel so a player sees how far it can be from the best.

#include <cstdint>
#include <string_view>

#include "screening/wheel_guarantee.h"

namespace mirelk {

// The bounds' names, as a WheelLowerBound gives them.
inline constexpr std::string_view kSchoenheimBoundName = "Schönheim 界";
inline constexpr std::string_view kCountingBoundName = "计数界";
inline constexpr std::string_view kTuranBoundName = "Turán 界";

struct WheelLowerBound {
    std::int64_t rows = 0;
    // "Schönheim 界" for p = t (a covering design); "计数界" or "Turán 界" for p > t.
    std::string_view name;
};

// p = t: Schönheim's bound ceil(n/k ceil((n-1)/(k-1) ... ceil((n-t+1)/(k-t+1)))).
//   Why: the rows through any one position, without it, cover every (t-1)-subset
//   of the other n - 1, so position-wise counting nests.
// p > t: the counting bound ceil(C(n', p) / S(n')), S(n') the p-subsets one row
//   satisfies, at its largest over k <= n' <= n. Why: every p-subset needs a
//   row, no row serves more than S of them, and a wheel for n gives one for
//   n - 1 (a row holding the dropped position takes any other instead).
//   Also the Turán bound ceil(T(n) / C(k, t)), and the larger of the two is
//   taken (named "Turán 界" where it is strictly larger). Why: a p-subset
//   shares t with a row exactly when one of its t-subsets lies in the row, so
//   the t-subsets lying in some row form a family G that every p-subset
//   contains a member of, and |G| <= rows * C(k, t). Any such family on m
//   points has at least T(m) members, T(p) = 1 and T(m) >= ceil(m T(m - 1) /
//   (m - t)): dropping any one of the m points leaves the members avoiding it,
//   a family of the same kind on m - 1 points, so at least T(m - 1) of them;
//   summed over the m points each member is counted once for each of the
//   m - t points it avoids, so (m - t) |G| >= m T(m - 1).
// Rows 0 for an invalid guarantee or n.
WheelLowerBound LowerBoundOf(const Guarantee& g, int n);

}  // namespace mirelk
