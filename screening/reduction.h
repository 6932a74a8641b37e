#pragma once
// Wheel reduction: the tickets a covering table gives for a selection, and the
// random relabelling that turns them into another group with the same guarantee.

#include <array>

#include "screening/screening_random.h"
#include "screening/selection.h"
#include "screening/ticket_store.h"
#include "screening/wheel_tables.h"

namespace mirelk {

// Writes, from position 0 of `list`, the tickets of the leading `rowsUsed` rows of
// `table` (a table for n = R chosen reds) and sets the list's length; returns it.
//   Standard: a row's positions p give allReds[p - 1] (ascending; bankers count as
//   ordinary reds).
//   WithBankers: positions 1..B stand for the bankers, B+1..n for the normal reds;
//   a row without all of 1..B gives nothing, the others give the bankers followed
//   by the normal reds of their remaining positions.
// Blues follow the expansion mode: Product gives U neighbouring tickets per row,
// one per blue ascending; Sequential gives ticket i blues[i mod U]; Random a
// random blue. A table with no rows (n above 25) writes nothing.
// The table of a 双色球 guarantee for n chosen reds: the fixed table for the
// first three, for 中6保4 and 中4保4 the shipped generated table (n = 7..20) or
// a wheel generated since (FindReductionWheel); rows 0 and no data where there
// is none.
WheelTable ReductionTable(WheelGuarantee g, int n);

// Coverage figures of ReductionTable(g, n) at a coverage rate, as
// ComputeWheelCoverage gives them for the fixed tables.
WheelCoverage ReductionCoverage(WheelGuarantee g, int n, int perCover);

int ReduceWithTable(const WheelTable& table, int rowsUsed, const CompoundSelection& selection, ReductionMode mode,
                    ExpansionMode expansion, ScreeningRandom& random, TicketStore& list);

// The number that takes the place of each red number ([v] for v = 1..33, [0]
// unused); numbers outside the permutation map to themselves.
using RelabelMap = std::array<int, kRedMax + 1>;

RelabelMap IdentityRelabelling();

// Draws a random permutation of the chosen reds (Standard) or of the normal reds
// (WithBankers): perm[i] = the list's entry x, x drawn as r mod size until it was
// not drawn before; map[list[i]] = perm[i].
RelabelMap DrawRelabelling(const CompoundSelection& selection, ReductionMode mode, ScreeningRandom& random);

// Replaces reds v by map[v] in positions `first`..5 of every ticket of `list` and
// sorts those positions ascending (first = 0 for Standard, B for WithBankers, so
// the bankers in front stay).
void ApplyRelabelling(const RelabelMap& map, int first, TicketStore& list);

}  // namespace mirelk
