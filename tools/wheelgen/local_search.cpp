#include "local_search.h"

#include <algorithm>
#include <queue>

#include "screening/wheel_cover_search.h"

namespace wheelgen {

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

// The instance as the shared search reads it: the links stored both ways.
struct Links {
    const CoverInstance& in;
    int CandidateCount() const { return in.CandidateCount(); }
    int TargetCount() const { return in.targetCount; }
    std::int64_t TargetsOf(int c) const { return in.candidateStart[At(c) + 1] - in.candidateStart[At(c)]; }
    template <typename Visit>
    void ForTargets(int c, Visit&& visit) const {
        for (std::int64_t i = in.candidateStart[At(c)]; i < in.candidateStart[At(c) + 1]; ++i)
            visit(in.candidateTargets[At(i)]);
    }
    template <typename Visit>
    void ForCandidates(int t, Visit&& visit) const {
        for (std::int64_t i = in.targetStart[At(t)]; i < in.targetStart[At(t) + 1]; ++i)
            visit(in.targetCandidates[At(i)]);
    }
};

}  // namespace

std::vector<int> GreedySequence(const CoverInstance& instance) {
    std::vector<bool> satisfied(At(instance.targetCount), false);
    const auto gain = [&](int c) {
        int count = 0;
        for (std::int64_t i = instance.candidateStart[At(c)]; i < instance.candidateStart[At(c) + 1]; ++i)
            if (!satisfied[At(instance.candidateTargets[At(i)])]) ++count;
        return count;
    };
    // Lazy: gains only fall, so a refreshed gain that still tops the queue is
    // the true maximum; the queue breaks ties towards the lower index.
    std::priority_queue<std::pair<int, int>> queue;  // (gain, -index)
    // Negating the index makes the lower one the larger pair at equal gain: (4, -2) comes out
    // before (4, -7).
    for (int c = 0; c < instance.CandidateCount(); ++c) queue.push({gain(c), -c});
    std::vector<int> sequence;
    int open = instance.targetCount;
    while (open > 0 && !queue.empty()) {
        const auto [stale, negative] = queue.top();
        queue.pop();
        const int c = -negative;
        const int now = gain(c);
        if (now != stale) {
            // A candidate whose gain has fallen to 0 is dropped for good, since it can never rise
            // again.
            if (now > 0) queue.push({now, negative});
            continue;
        }
        sequence.push_back(c);
        for (std::int64_t i = instance.candidateStart[At(c)]; i < instance.candidateStart[At(c) + 1]; ++i) {
            const std::size_t t = At(instance.candidateTargets[At(i)]);
            if (!satisfied[t]) {
                satisfied[t] = true;
                --open;
            }
        }
    }
    return sequence;
}

SearchResult FindCover(const CoverInstance& instance, const SearchOptions& options) {
    const Links links{instance};
    mirelk::wheel_search::CoverSearch<Links> search(links, options.seed);
    const std::vector<int> greedy = GreedySequence(instance);
    for (int c : greedy) search.Add(c);
    SearchResult result;
    result.startSize = static_cast<std::int64_t>(greedy.size());
    // A fixed step budget, checked before every step: the tables repeat byte for byte.
    result.chosen = search.Run(
        options.targetSize, [&](int) { return search.steps() >= options.maxSteps; }, 0);
    std::sort(result.chosen.begin(), result.chosen.end());
    result.steps = search.steps();
    return result;
}

}  // namespace wheelgen
