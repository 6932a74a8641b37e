#pragma once
// The honest figures of a wheel reduction, for any guarantee 中p保t and rows of
// k = 5 or 6: how much of the guarantee the leading rows a coverage rate uses
// keep, and the chance of a full match, either over every draw among the
// chosen numbers or over the draws that pass a filter.

#include <cstdint>
#include <span>

#include "screening/wheel_catalogue.h"
#include "screening/wheel_subsets.h"
#include "screening/wheel_tables.h"

namespace mirelk {

// What a filter kept, as position masks (bit q - 1 for position q) of the
// chosen numbers: repeats count once, masks that are not k positions within
// 1..n are passed over.
struct FilteredDraws {
    // The draws that pass the filter: the k chosen numbers of each ticket of
    // the filtered expansion (a draw passes with any of its blues or back pairs).
    std::span<const wheel_subsets::Mask> passing;
    // The rows the filtered reduction kept: the k chosen numbers of each of its tickets.
    std::span<const wheel_subsets::Mask> kept;
};

// Without `filtered`: ComputeRowsCoverage, i.e. over all C(n, p) p-subsets of
// the positions 1..n and all C(n, k) draws.
//
// With it, the figures of the filtered reduction, over the draws that pass.
// The wheel gives the guarantee and n; the rows are those the reduction kept
// after the filter (`kept`, whatever relabelling it drew; it took its leading
// part before the filter, so `perCover` is not used):
//   subsetsTotal      the p-subsets lying in some passing draw (the p numbers
//                     drawn among the chosen of a draw the filter keeps),
//   subsetsSatisfied  of them, those a kept row satisfies,
//   rowsUsed          the distinct kept rows,
//   fullMatchChance   kept rows that are passing draws / distinct passing draws.
// With a filter that passes every draw and keeps every used row the figures
// equal the unfiltered ones. All zero where the wheel has no rows or is no
// valid size, or no draw passes.
WheelCoverage MeasureWheelFigures(const WheelRows& wheel, int perCover, const FilteredDraws* filtered = nullptr);

// The position mask of a draw's numbers among the ascending chosen numbers
// (bit q - 1 where the q-th chosen number is drawn); numbers not chosen add nothing.
wheel_subsets::Mask DrawPositions(std::span<const int> chosenAscending, std::span<const int> drawn);

}  // namespace mirelk
