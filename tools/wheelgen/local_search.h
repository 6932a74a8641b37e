#pragma once
// Set cover by greedy and by a target-weighting local search.
//
// The search keeps a set of candidates. Whenever it satisfies every target it
// is recorded and the candidate of least weighted loss is dropped; while some
// target is open it swaps: it removes the candidate of least weighted loss,
// adds the candidate of most weighted gain among those that satisfy a random
// open target, and raises the weight of every target still open. The weights
// steer it away from the targets it keeps leaving open. Everything is driven
// by the seed, so a run repeats exactly.

#include <cstdint>
#include <vector>

#include "cover_instance.h"

namespace wheelgen {

// Greedy from nothing: again and again the candidate that satisfies the most
// open targets, ties to the lowest index, until every target is satisfied.
// Returns the candidates in the order taken.
std::vector<int> GreedySequence(const CoverInstance& instance);

struct SearchOptions {
    std::uint64_t seed = 1;
    std::int64_t maxSteps = 0;    // swap steps before giving up
    std::int64_t targetSize = 0;  // stop at the first cover of at most this many candidates
};

struct SearchResult {
    std::vector<int> chosen;     // the smallest cover found, ascending candidate indices
    std::int64_t startSize = 0;  // size of the greedy cover it started from
    std::int64_t steps = 0;      // swap steps taken
};

// Starts from the greedy cover and searches for one of at most targetSize candidates.
SearchResult FindCover(const CoverInstance& instance, const SearchOptions& options);

}  // namespace wheelgen
