#pragma once
// Generates a wheel for any guarantee and n: greedy, then a target-weighting
// local search (the method tools/wheelgen uses for the fixed tables) until a
// time limit, the lower bound or a cancel; then the rows are relabelled so the
// first is 1..k and put in greedy order, so every leading part used at a
// coverage rate below 100 % satisfies as much as the order allows. The result
// is proved exhaustively before it is returned.
//
// Memory: one entry per k-subset and per p-subset of the n positions
// (C(25, 6) = 177,100 at n = 25); the time grows with C(n, k) times the
// subsets a row satisfies.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "screening/wheel_guarantee.h"

namespace mirelk {

struct WheelSearchOptions {
    double seconds = 20.0;  // search time after the greedy start (the greedy always completes)
    std::uint64_t seed = 1;
    // Polled often; true stops the search with the best wheel found so far
    // (or none while the greedy start is still running).
    std::function<bool()> cancelled;
    // Called now and then with the share of the time spent (0..1) and the rows of the best wheel so far.
    std::function<void(double, int)> progress;
};

struct GeneratedWheel {
    Guarantee guarantee;
    int n = 0;
    int rowCount = 0;
    std::vector<std::uint8_t> rows;  // rowCount * k positions, 1-based, first row 1..k, greedy order
    std::int64_t lowerBound = 0;
    double seconds = 0.0;       // time taken, greedy start included
    std::int64_t steps = 0;     // local-search steps
    bool reachedBound = false;  // rowCount == lowerBound: no search can do better
};

// nullopt when the guarantee or n is invalid, or the search was cancelled
// before the greedy start had a wheel.
std::optional<GeneratedWheel> GenerateWheel(const Guarantee& g, int n, const WheelSearchOptions& options);

// Rows (k positions each, 1-based, any order) relabelled so the row the greedy
// order takes first becomes 1..k, and put in greedy order: then always the row
// that satisfies the most p-subsets not yet satisfied, ties to the lower colex
// rank. The rows' guarantee is unchanged (a relabelling keeps it).
std::vector<std::uint8_t> ArrangeInGreedyOrder(const Guarantee& g, int n, std::vector<std::uint8_t> rows);

}  // namespace mirelk
