#pragma once
// The 大乐透 wheel reduction: a wheel over the chosen front numbers (front
// bankers counted as ordinary front numbers, as the 双色球 standard reduction
// counts its bankers) keeps a front guarantee 中p保t; each row goes with every
// back pair of the compound, so the back zone keeps what the expansion gives.

#include <cstdint>

#include "screening/dlt_compound.h"
#include "screening/ticket_store.h"
#include "screening/wheel_catalogue.h"

namespace mirelk {

// The front numbers the wheel runs over: the chosen ones and the bankers, ascending.
int DltWheelFrontCount(const DltCompound& compound);

// Fills `list` from position 0 with the tickets of the leading rows the
// coverage rate uses of the reduction's wheel of `g` (k = 5, FindReductionWheel) for the compound's
// front numbers, each row with every back pair in ascending order, and sets
// the list's length; returns it. Writes nothing (length 0) when there is no
// such wheel (n outside the shipped range, or too few back numbers) or the
// tickets do not fit the list.
int ReduceDltWithWheel(const DltCompound& compound, const Guarantee& g, int perCover, TicketStore& list);

// The same with a wheel the caller brings (rows of 5 positions 1..n, n = DltWheelFrontCount).
int ReduceDltWithRows(const DltCompound& compound, const WheelRows& wheel, int rowsUsed, TicketStore& list);

}  // namespace mirelk
