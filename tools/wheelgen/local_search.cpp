/*
 * Shrinks set covers: a lazy greedy pass yields a first cover, and a weighted swap search then
 * looks for smaller ones. FindCover adds the greedy candidates one by one to a CoverSearch, whose
 * Run then works on that state through Remove and Add. Those two update scores, counts and the
 * list of open targets in step, so that no score is ever summed afresh during the search. Run
 * takes the selection it starts with as its first result, so it relies on that selection being a
 * cover.
 */
#include "local_search.h"

#include <algorithm>
#include <queue>

#include "rng.h"

namespace wheelgen {

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

// An unselected candidate scores the summed weight of the open targets it satisfies; a selected
// one scores minus the weight of the targets that it alone satisfies. Add, Remove and the weight
// raise in Run must all preserve this, since the picks read nothing but scores and stamps. The
// instance is held by reference and must outlive the search.
class CoverSearch {
public:
    CoverSearch(const CoverInstance& instance, std::uint64_t seed)
        : in_(instance),
          rng_(seed),
          score_(At(instance.CandidateCount()), 0),
          stamp_(At(instance.CandidateCount()), 0),
          selectedAt_(At(instance.CandidateCount()), -1),
          count_(At(instance.targetCount), 0),
          selectedXor_(At(instance.targetCount), 0),
          weight_(At(instance.targetCount), 1),
          uncoveredAt_(At(instance.targetCount), -1) {
        // Nothing is selected yet, so every target is open at weight 1 and each candidate's score
        // is its number of targets.
        for (int t = 0; t < instance.targetCount; ++t) {
            Uncover(t);
            for (std::int64_t i = in_.targetStart[At(t)]; i < in_.targetStart[At(t) + 1]; ++i)
                ++score_[At(in_.targetCandidates[At(i)])];
        }
    }

    void Add(int c) {
        // Flipping the sign turns gain into loss, because the targets c closes are exactly those
        // it now satisfies alone. Open targets of weight 1 and 3 give a score of 4, which becomes
        // -4. c must not be selected already.
        score_[At(c)] = -score_[At(c)];
        stamp_[At(c)] = step_;
        selectedAt_[At(c)] = static_cast<int>(chosen_.size());
        chosen_.push_back(c);
        ForTargets(c, [&](int t) {
            if (count_[At(t)] == 0) {
                Cover(t);
                // The weight of t is no longer there to be gained by the others. c is left out
                // because its score was flipped above.
                ForCandidates(t, [&](int k) {
                    if (k != c) score_[At(k)] -= weight_[At(t)];
                });
            } else if (count_[At(t)] == 1) {
                // t had a single satisfier and gets a second, so the first one no longer loses t
                // when dropped. The xor still holds its index alone here; c is folded in
                // afterwards.
                score_[At(selectedXor_[At(t)])] += weight_[At(t)];
            }
            ++count_[At(t)];
            selectedXor_[At(t)] ^= c;
        });
    }

    void Remove(int c) {
        score_[At(c)] = -score_[At(c)];
        stamp_[At(c)] = step_;
        const int at = selectedAt_[At(c)];
        // The last entry fills the gap, so removal needs no shifting. Clearing the position of c
        // comes last, because c may itself be the last entry and would otherwise get its old
        // position back.
        chosen_[At(at)] = chosen_.back();
        selectedAt_[At(chosen_[At(at)])] = at;
        chosen_.pop_back();
        selectedAt_[At(c)] = -1;
        ForTargets(c, [&](int t) {
            --count_[At(t)];
            selectedXor_[At(t)] ^= c;
            if (count_[At(t)] == 0) {
                Uncover(t);
                ForCandidates(t, [&](int k) {
                    if (k != c) score_[At(k)] += weight_[At(t)];
                });
            } else if (count_[At(t)] == 1) {
                // One satisfier is left and now carries t alone. With c already taken out, the xor
                // is its index: for 5 and 9, removing 9 leaves 5 ^ 9 ^ 9 = 5.
                score_[At(selectedXor_[At(t)])] -= weight_[At(t)];
            }
        });
    }

    SearchResult Run(const SearchOptions& options) {
        SearchResult result;
        result.startSize = static_cast<std::int64_t>(chosen_.size());
        result.chosen = chosen_;
        int lastAdded = -1;
        while (true) {
            if (uncovered_.empty()) {
                // Equal only on the first pass. Later covers are smaller, since one candidate is
                // dropped after each cover and swaps keep the size.
                if (chosen_.size() < result.chosen.size()) result.chosen = chosen_;
                if (static_cast<std::int64_t>(result.chosen.size()) <= options.targetSize || chosen_.size() <= 1) break;
                // If the dropped candidate was redundant, no target opens and the next pass
                // records the smaller cover at once, without using up a step.
                Remove(PickRemoval(-1));
                continue;
            }
            if (step_ >= options.maxSteps) break;
            ++step_;
            // The candidate added last is barred from removal, so that a swap is not undone
            // straight away.
            const int out = PickRemoval(lastAdded);
            Remove(out);
            // The list cannot be empty here: it had an entry before the removal, and removing can
            // only open more targets.
            const int t = uncovered_[rng_.Below(static_cast<std::uint32_t>(uncovered_.size()))];
            lastAdded = PickAddition(t, out);
            Add(lastAdded);
            // No selected candidate satisfies an open target, so the raise changes gains only and
            // each score grows by exactly the added weight.
            for (int u : uncovered_) {
                ++weight_[At(u)];
                ForCandidates(u, [&](int k) { ++score_[At(k)]; });
            }
        }
        // Swap removals have scrambled the order, and callers are promised ascending indices.
        std::sort(result.chosen.begin(), result.chosen.end());
        result.steps = step_;
        return result;
    }

private:
    template <typename Visit>
    void ForTargets(int c, Visit&& visit) const {
        for (std::int64_t i = in_.candidateStart[At(c)]; i < in_.candidateStart[At(c) + 1]; ++i)
            visit(in_.candidateTargets[At(i)]);
    }
    template <typename Visit>
    void ForCandidates(int t, Visit&& visit) const {
        for (std::int64_t i = in_.targetStart[At(t)]; i < in_.targetStart[At(t) + 1]; ++i)
            visit(in_.targetCandidates[At(i)]);
    }

    void Uncover(int t) {
        uncoveredAt_[At(t)] = static_cast<int>(uncovered_.size());
        uncovered_.push_back(t);
    }
    void Cover(int t) {
        const int at = uncoveredAt_[At(t)];
        uncovered_[At(at)] = uncovered_.back();
        uncoveredAt_[At(uncovered_[At(at)])] = at;
        uncovered_.pop_back();
        uncoveredAt_[At(t)] = -1;
    }

    // Higher score first, then the one left alone longest.
    bool Prefer(int a, int b) const {
        // A negative b means that nothing has been picked yet; it must not be used as an index.
        if (b < 0) return true;
        if (score_[At(a)] != score_[At(b)]) return score_[At(a)] > score_[At(b)];
        return stamp_[At(a)] < stamp_[At(b)];
    }

    // The selected candidate of least weighted loss (not `tabu`):
    // every one when few are selected, else the best of a random sample.
    int PickRemoval(int tabu) {
        constexpr std::size_t kScanAll = 1000;
        constexpr int kSample = 100;
        int best = -1;
        if (chosen_.size() <= kScanAll) {
            for (int c : chosen_)
                if (c != tabu && Prefer(c, best)) best = c;
        } else {
            for (int i = 0; i < kSample; ++i) {
                const int c = chosen_[rng_.Below(static_cast<std::uint32_t>(chosen_.size()))];
                if (c != tabu && Prefer(c, best)) best = c;
            }
        }
        // The fallback serves when the barred candidate is the only one selected or the sample
        // drew nothing else. The selection must not be empty.
        return best >= 0 ? best : chosen_.front();
    }

    // The candidate of most weighted gain among those satisfying t,
    // not the one just removed unless nothing else satisfies t.
    int PickAddition(int t, int tabu) {
        int best = -1;
        ForCandidates(t, [&](int c) {
            if (c != tabu && Prefer(c, best)) best = c;
        });
        return best >= 0 ? best : tabu;
    }

    const CoverInstance& in_;
    Rng rng_;
    std::vector<std::int64_t> score_;  // selected: minus the weighted loss; else the weighted gain
    std::vector<std::int64_t> stamp_;  // step of the last change
    // Position in chosen_, or -1 when not selected.
    std::vector<int> selectedAt_;
    std::vector<int> chosen_;
    std::vector<int> count_;        // selected candidates satisfying each target
    std::vector<int> selectedXor_;  // xor of them: the one itself when count is 1
    // Starts at 1 and only grows.
    std::vector<std::int64_t> weight_;
    std::vector<int> uncovered_;
    // Position in uncovered_, or -1 once satisfied.
    std::vector<int> uncoveredAt_;
    std::int64_t step_ = 0;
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
    CoverSearch search(instance, options.seed);
    for (int c : GreedySequence(instance)) search.Add(c);
    return search.Run(options);
}

}  // namespace wheelgen
