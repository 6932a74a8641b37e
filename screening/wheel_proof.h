#pragma once
// The exhaustive check of any wheel against any guarantee: which p-subsets of
// the n positions no row satisfies. It proves the shipped tables in the test
// suite, every generated wheel before it is offered, and a wheel file a
// player brings.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screening/wheel_guarantee.h"

namespace mirelk {

struct WheelProof {
    std::int64_t subsetsTotal = 0;      // C(n, p)
    std::int64_t subsetsSatisfied = 0;  // of them, those some row satisfies
    std::int64_t holeCount() const { return subsetsTotal - subsetsSatisfied; }
    bool holds() const { return subsetsTotal > 0 && holeCount() == 0; }
    double share() const {
        return subsetsTotal > 0 ? static_cast<double>(subsetsSatisfied) / static_cast<double>(subsetsTotal) : 0.0;
    }
    // The first holes in colex order, each p positions 1..n ascending.
    std::vector<std::vector<int>> firstHoles;
};

// Empty when every row of `rows` (rowCount rows of k positions) is k strictly
// ascending positions within 1..n; otherwise names the first row that is not.
std::string FindRowFault(const Guarantee& g, int n, std::span<const std::uint8_t> rows);

// Checks the leading `rowCount` rows (k positions each, 1-based, checked with
// FindRowFault first: a faulty row satisfies nothing) and lists up to
// `listedHoles` holes. Needs one byte per p-subset: 1.6 MB at n = 35, p = 6.
// All zero for an invalid guarantee or n.
WheelProof ProveWheel(const Guarantee& g, int n, std::span<const std::uint8_t> rows, int rowCount, int listedHoles = 0);

}  // namespace mirelk
