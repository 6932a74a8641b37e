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

// Without `passingDraws` (an empty span): ComputeRowsCoverage, i.e. over all
// C(n, p) p-subsets of the positions 1..n and all C(n, k) draws.
//
// With them: the figures a filtered reduction keeps. `passingDraws` are the
// draws that pass the filter, each the position mask (bit q - 1 for position
// q) of the k chosen numbers it holds, as the filtered expansion lists them
// (repeats count once; masks that are not k positions within 1..n are passed
// over). The rows kept are the used rows that are passing draws themselves,
// since the filter keeps exactly those of the reduction. Then
//   subsetsTotal      the p-subsets lying in some passing draw (the p numbers
//                     drawn among the chosen of a draw the filter keeps),
//   subsetsSatisfied  of them, those a kept row satisfies,
//   rowsUsed          the kept rows,
//   fullMatchChance   kept rows / distinct passing draws.
// With a filter that passes every draw the figures equal the unfiltered ones.
// All zero where the wheel has no rows, or no draw passes.
WheelCoverage MeasureWheelFigures(const WheelRows& wheel, int perCover,
                                  std::span<const wheel_subsets::Mask> passingDraws = {});

// The position mask of a draw's numbers among the ascending chosen numbers
// (bit q - 1 where the q-th chosen number is drawn); numbers not chosen add nothing.
wheel_subsets::Mask DrawPositions(std::span<const int> chosenAscending, std::span<const int> drawn);

}  // namespace mirelk
