#pragma once
// Expansion of a compound selection into single tickets.

#include <cstdint>
#include <vector>

#include "screening/screening_random.h"
#include "screening/selection.h"
#include "screening/ticket_store.h"

namespace mirelk {

// Every choice of 6 - B normal reds, in lexicographic order of their positions
// (the last position moves fastest), each as a ticket word (blue 0) holding the
// bankers ascending and then the chosen reds ascending. With B = 6 the one
// combination is the six bankers.
void ListRedCombinations(const CompoundSelection& selection, std::vector<std::uint64_t>& words);

// Fills `list` from position 0 and sets its length; returns the tickets written,
// which is ExpandedCount. Product: blues ascending outside, combinations inside.
// Sequential: ticket i gets blues[i mod U]. Random: each ticket a random blue.
// Writes nothing (length 0) when the selection is not countable or the expansion
// would not fit. `combinations` is scratch space kept by the caller.
int ExpandCompound(const CompoundSelection& selection, ExpansionMode mode, ScreeningRandom& random, TicketStore& list,
                   std::vector<std::uint64_t>& combinations);

}  // namespace mirelk
