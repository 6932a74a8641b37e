#pragma once
// How a player's default bounds are chosen from a history: the narrowest run
// of a bound list that passes at least a share of the draws.

#include <vector>

namespace mirelk::dlt_bounds {

struct BoundRun {
    int first = 0;  // positions in the bound list, inclusive
    int last = 0;
    long long passed = 0;  // draws whose value lies in the run
};

// `counts[p]`: the draws whose value is at position p of the bound list. Of
// the narrowest runs passing at least `share` of all the draws, the one that
// passes most; of those, the lowest. With no draws, the whole list.
BoundRun NarrowestRun(const std::vector<long long>& counts, double share);

}  // namespace mirelk::dlt_bounds
