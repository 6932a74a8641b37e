#pragma once
// Builds one table: finds a cover with at most the fixed row count, then
// arranges it (pad, greedy order). The cover:
//
//   1. Greedy over all rows: again and again the row that satisfies the most
//      open subsets, ties to the least colex rank. Where that needs no more
//      rows than the table has, it is the cover.
//   2. Otherwise the leading rows of that greedy sequence are kept, as many as
//      the largest part of the table used below 100 % (PerCover 1), and the
//      local search covers what they leave open with the rows that remain.
//      Every leading part of the table is then exactly the greedy one. When
//      that fails, the smaller leading parts (PerCover 2..5) are tried.
//
// Every step is deterministic (fixed seeds, fixed step budgets).

#include <string>
#include <vector>

#include "screening/wheel_tables.h"
#include "subsets.h"

namespace wheelgen {

struct BuiltCase {
    mirelk::WheelGuarantee guarantee;
    int n = 0;
    std::vector<Mask> rows;  // the table over positions 0..n-1, in table order
    int coverRows = 0;       // rows of the cover found, before padding
    std::string method;      // how the cover was found (deterministic text)
};

// Throws std::runtime_error when no cover within the row count is found.
BuiltCase BuildCase(mirelk::WheelGuarantee g, int n);

}  // namespace wheelgen
