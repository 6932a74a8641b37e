/*
 * Slides a window over the position counts, one width at a time from 1 up, and stops at the first
 * width where some window reaches the share.
 */
#include "bound_run.h"

#include <cstddef>
#include <numeric>

namespace mirelk::dlt_bounds {

BoundRun NarrowestRun(const std::vector<long long>& counts, double share) {
    const int size = static_cast<int>(counts.size());
    const long long total = std::accumulate(counts.begin(), counts.end(), 0LL);
    BoundRun whole{0, size - 1, total};
    if (total == 0) return whole;
    for (int width = 1; width <= size; ++width) {
        BoundRun best{0, 0, -1};
        for (int first = 0; first + width <= size; ++first) {
            long long passed = 0;
            for (int p = first; p < first + width; ++p) passed += counts[static_cast<std::size_t>(p)];
            // The strict comparison keeps the lowest start on a tie: counts 5, 5 with share 0.5
            // give position 0.
            if (static_cast<double>(passed) >= share * static_cast<double>(total) && passed > best.passed)
                best = {first, first + width - 1, passed};
        }
        if (best.passed >= 0) return best;
    }
    return whole;
}

}  // namespace mirelk::dlt_bounds
