#pragma once
// Turns a cover into a table: padded with further distinct rows to the fixed
// row count, and put in greedy order (row 1..6 first, then each next row the
// one that satisfies the most subsets not yet satisfied, ties to the lower
// colex rank), so that every leading part used below 100 % satisfies as much
// as it can.

#include <vector>

#include "screening/wheel_tables.h"
#include "subsets.h"

namespace wheelgen {

struct ArrangedTable {
    std::vector<Mask> rows;  // over positions 0..n-1, in table order
    int padded = 0;          // rows added beyond the cover
};

// `cover` must satisfy every subset, hold the row 0..5 and at most rowCount rows.
ArrangedTable ArrangeTable(mirelk::WheelGuarantee g, int n, std::vector<Mask> cover, int rowCount);

}  // namespace wheelgen
