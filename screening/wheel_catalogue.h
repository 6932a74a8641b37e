#pragma once
// Every wheel the program ships, whatever its guarantee: the sixty fixed
// 双色球 tables (screening/wheel_tables.h, unchanged) and the generated tables
// of the other guarantees (screening/wheel_shipped_data.cpp, written by
// tools/wheelgen), and the guarantees each game's reduction offers.

#include <cstdint>
#include <span>
#include <vector>

#include "core/game.h"
#include "screening/wheel_guarantee.h"
#include "screening/wheel_tables.h"

namespace mirelk {

// The rows of one wheel: rowCount rows of g.k positions 1..n, first row 1..k,
// in greedy order (so a leading part serves a coverage rate below 100 %).
struct WheelRows {
    Guarantee guarantee;
    int n = 0;
    int rowCount = 0;
    const std::uint8_t* data = nullptr;
};

// The guarantees a game's reduction offers, in the order of its drop-down:
// 双色球 (k = 6) 中6保5, 中5保5, 中5保4 (the fixed tables, WheelGuarantee 0..2),
// 中6保4, 中4保4; 大乐透 fronts (k = 5) 中5保4, 中4保4, 中4保3, 中3保3.
std::span<const Guarantee> OfferedGuarantees(GameId game);

// The rows k of a game's wheels: 6 for 双色球 reds, 5 for 大乐透 fronts.
int WheelRowSize(GameId game);

// The 双色球 guarantee of a drop-down item (WheelGuarantee value).
Guarantee SsqGuarantee(WheelGuarantee g);

// The shipped wheel of a guarantee for n, or one with rowCount 0 and no data.
WheelRows FindShippedWheel(const Guarantee& g, int n);

// A wheel generated while the program runs (or one saved in the data folder):
// from then on FindReductionWheel hands it out for (g, n) where no table is
// shipped, or where it has fewer rows than a generated shipped table (the sixty
// fixed tables keep their fixed sizes). `rows`: k positions a row, first row
// 1..k, greedy order, proved by the caller. Safe from any thread.
void OfferGeneratedWheel(const Guarantee& g, int n, std::vector<std::uint8_t> rows);

// The wheel the reduction takes for (g, n): the fixed table, else the smaller
// of the shipped generated table and an offered one; rowCount 0 when none.
WheelRows FindReductionWheel(const Guarantee& g, int n);

// The smallest and largest n with a shipped wheel of the guarantee (0, 0 for none).
struct WheelSizeRange {
    int first = 0, last = 0;
};
WheelSizeRange ShippedSizes(const Guarantee& g);

// Coverage figures of the leading part a coverage rate uses, as
// ComputeWheelCoverage gives them for the fixed tables: subsets of size p.
WheelCoverage ComputeRowsCoverage(const WheelRows& wheel, int perCover);

// Every generated table shipped (not the sixty fixed ones), in guarantee then n order.
std::span<const WheelRows> GeneratedShippedWheels();

}  // namespace mirelk
