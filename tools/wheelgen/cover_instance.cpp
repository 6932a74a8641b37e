/*
 * Builds set-cover instances as flat lists with offsets: each row's targets are appended to
 * candidateTargets, and the running length closes the row. Transpose then derives the
 * target-to-candidate lists. A full instance enumerates the 6-subsets, while a residual one
 * filters an instance already built and renumbers both sides, so its indices mean nothing in the
 * full one and only the masks in candidate carry over. Transpose has to come last, because it
 * reads targetCount and the finished forward lists.
 */
#include "cover_instance.h"

#include "screening/wheel_rule.h"

namespace wheelgen {

namespace {

using mirelk::WheelGuarantee;
namespace rule = mirelk::wheel_rule;

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

// Fills the target -> candidate side from the candidate -> target side.
void Transpose(CoverInstance& instance) {
    // A counting sort. Counts go one slot up, so that the running sum leaves targetStart[t] at the
    // first entry of t. With three targets and rows {0, 2} and {2}, the counts 0, 1, 0, 2 become
    // 0, 1, 1, 3, and target 2 owns entries 1 and 2.
    instance.targetStart.assign(At(instance.targetCount) + 1, 0);
    for (std::int32_t t : instance.candidateTargets) ++instance.targetStart[At(t) + 1];
    for (std::size_t t = 0; t < At(instance.targetCount); ++t) instance.targetStart[t + 1] += instance.targetStart[t];
    instance.targetCandidates.resize(instance.candidateTargets.size());
    // One write cursor per target, without the closing offset. Candidates are visited in ascending
    // order, so each target's list comes out ascending too.
    std::vector<std::int64_t> fill(instance.targetStart.begin(), instance.targetStart.end() - 1);
    for (std::size_t c = 0; c < instance.candidate.size(); ++c)
        for (std::int64_t i = instance.candidateStart[c]; i < instance.candidateStart[c + 1]; ++i)
            instance.targetCandidates[At(fill[At(instance.candidateTargets[At(i)])]++)] = static_cast<std::int32_t>(c);
}

}  // namespace

CoverInstance BuildFullInstance(WheelGuarantee g, int n) {
    CoverInstance instance;
    instance.targetCount = static_cast<int>(rule::Binomial(n, rule::SubsetSize(g)));
    const auto rows = At(rule::Binomial(n, 6));
    instance.candidate.reserve(rows);
    instance.candidateStart.reserve(rows + 1);
    instance.candidateStart.push_back(0);
    const Mask all = FullMask(n);
    ForEachSubset(n, 6, [&](Mask row) {
        instance.candidate.push_back(row);
        rule::ForEachSatisfiedSubset(g, all, row,
                                     [&](Mask subset) { instance.candidateTargets.push_back(rule::Rank(subset)); });
        instance.candidateStart.push_back(static_cast<std::int64_t>(instance.candidateTargets.size()));
    });
    Transpose(instance);
    return instance;
}

CoverInstance BuildResidualInstance(const CoverInstance& full, const std::vector<int>& taken) {
    std::vector<bool> isTaken(full.candidate.size(), false);
    std::vector<bool> satisfied(At(full.targetCount), false);
    for (int c : taken) {
        isTaken[At(c)] = true;
        for (std::int64_t i = full.candidateStart[At(c)]; i < full.candidateStart[At(c) + 1]; ++i)
            satisfied[At(full.candidateTargets[At(i)])] = true;
    }
    CoverInstance residual;
    // -1 marks a target that a taken row already satisfies.
    std::vector<std::int32_t> renumbered(At(full.targetCount), -1);
    for (std::size_t t = 0; t < At(full.targetCount); ++t)
        if (!satisfied[t]) renumbered[t] = residual.targetCount++;
    residual.candidateStart.push_back(0);
    for (std::size_t c = 0; c < full.candidate.size(); ++c) {
        if (isTaken[c]) continue;
        const std::size_t before = residual.candidateTargets.size();
        for (std::int64_t i = full.candidateStart[c]; i < full.candidateStart[c + 1]; ++i) {
            const std::int32_t t = renumbered[At(full.candidateTargets[At(i)])];
            if (t >= 0) residual.candidateTargets.push_back(t);
        }
        // Skipped before anything is pushed, which keeps candidateStart exactly one entry longer
        // than candidate.
        if (residual.candidateTargets.size() == before) continue;
        residual.candidate.push_back(full.candidate[c]);
        residual.candidateStart.push_back(static_cast<std::int64_t>(residual.candidateTargets.size()));
    }
    Transpose(residual);
    return residual;
}

}  // namespace wheelgen
