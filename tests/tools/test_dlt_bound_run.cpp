// The default-bound rule of mirelk_dlt_bounds: the narrowest run of the list
// passing the wanted share, then the one passing most, then the lowest.
#include <gtest/gtest.h>

#include <vector>

#include "bound_run.h"

namespace mirelk::dlt_bounds {
namespace {

TEST(NarrowestRun, Table) {
    struct Case {
        const char* what;
        std::vector<long long> counts;
        int first, last;
        long long passed;
    };
    const Case cases[] = {
        {"one value holds exactly the share", {0, 5, 90, 5, 0}, 2, 2, 90},
        {"equal runs: the lower", {10, 40, 40, 10}, 0, 2, 90},
        {"equally narrow: the one passing most", {5, 45, 44, 6}, 1, 3, 95},
        {"just under the share needs a wider run", {6, 89, 5}, 0, 1, 95},
        {"too even to narrow: the whole list", {34, 33, 33}, 0, 2, 100},
        {"no draws: the whole list", {0, 0, 0, 0}, 0, 3, 0},
        {"the run may reach the list's end", {1, 1, 2, 48, 48}, 3, 4, 96},
    };
    for (const Case& c : cases) {
        const BoundRun run = NarrowestRun(c.counts, 0.90);
        EXPECT_EQ(run.first, c.first) << c.what;
        EXPECT_EQ(run.last, c.last) << c.what;
        EXPECT_EQ(run.passed, c.passed) << c.what;
    }
}

}  // namespace
}  // namespace mirelk::dlt_bounds
