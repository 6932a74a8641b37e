#include "screening/wheel_bounds.h"

#include "screening/wheel_subsets.h"

namespace mirelk {

namespace {

constexpr std::string_view kSchoenheim = "Schönheim 界";
constexpr std::string_view kCounting = "计数界";

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

std::int64_t Schoenheim(int n, int k, int t) {
    if (t == 0) return 1;
    return CeilDiv(n * Schoenheim(n - 1, k - 1, t - 1), k);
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
    return {best, kCounting};
}

}  // namespace mirelk
