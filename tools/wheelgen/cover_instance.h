#pragma once
// A set-cover instance over the rows of one table: candidates are 6-subsets of
// the positions, targets the subsets the guarantee speaks about, with the
// incidence both ways.

#include <cstdint>
#include <vector>

#include "screening/wheel_tables.h"
#include "subsets.h"

namespace wheelgen {

struct CoverInstance {
    std::vector<Mask> candidate;  // candidate rows, in ascending colex rank
    int targetCount = 0;
    // Candidate c satisfies targets candidateTargets[candidateStart[c] .. candidateStart[c + 1]).
    std::vector<std::int64_t> candidateStart;
    std::vector<std::int32_t> candidateTargets;
    // Target t is satisfied by candidates targetCandidates[targetStart[t] .. targetStart[t + 1]).
    std::vector<std::int64_t> targetStart;
    std::vector<std::int32_t> targetCandidates;

    int CandidateCount() const { return static_cast<int>(candidate.size()); }
};

// Every 6-subset of 0..n-1 is a candidate (index = colex rank), every subset of
// the guarantee's size a target (index = colex rank).
CoverInstance BuildFullInstance(mirelk::WheelGuarantee g, int n);

// What is left once the `taken` candidates are in the table: the targets they
// leave unsatisfied, and the other candidates that satisfy at least one of
// them (restricted to those targets, in the same order).
CoverInstance BuildResidualInstance(const CoverInstance& full, const std::vector<int>& taken);

}  // namespace wheelgen
