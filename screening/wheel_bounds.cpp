#include "screening/wheel_bounds.h"

#include "screening/wheel_subsets.h"

namespace mirelk {

namespace {

constexpr std::string_view kSchoenheim = kSchoenheimBoundName;
constexpr std::string_view kCounting = kCountingBoundName;
constexpr std::string_view kTuran = kTuranBoundName;

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

std::int64_t Schoenheim(int n, int k, int t) {
    if (t == 0) return 1;
    return CeilDiv(n * Schoenheim(n - 1, k - 1, t - 1), k);
}

// The least size T(n) of a family of t-subsets of n points that every p-subset
// contains a member of, bounded from below by T(p) = 1 and
// T(m) >= ceil(m T(m - 1) / (m - t)) (see the header).
std::int64_t TuranSystemBound(int n, int p, int t) {
    std::int64_t bound = 1;
    for (int m = p + 1; m <= n; ++m) bound = CeilDiv(m * bound, m - t);
    return bound;
}

}  // namespace

WheelLowerBound LowerBoundOf(const Guarantee& g, int n) {
    if (!IsValidWheelSize(g, n)) return {0, {}};
    if (g.p == g.t) return {Schoenheim(n, g.k, g.t), kSchoenheim};
    std::int64_t best = 1;
    for (int m = g.k > g.p ? g.k : g.p; m <= n; ++m) {
        const std::int64_t bound = CeilDiv(wheel_subsets::Choose(m, g.p), wheel_subsets::SatisfiedPerRow(g, m));
        if (bound > best) best = bound;
    }
    const std::int64_t turan = CeilDiv(TuranSystemBound(n, g.p, g.t), wheel_subsets::Choose(g.k, g.t));
    if (turan > best) return {turan, kTuran};
    return {best, kCounting};
}

}  // namespace mirelk
