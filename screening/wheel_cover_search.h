#pragma once
// The target-weighting local search for a set cover, shared by the wheel
// search (screening/wheel_search.cpp) and the offline generator of the sixty
// fixed tables (tools/wheelgen), so the two cannot drift apart.
//
// The search keeps a set of candidates. Whenever it satisfies every target it
// is recorded and the candidate of least weighted loss is dropped; while some
// target is open it swaps: it removes the candidate of least weighted loss,
// adds the candidate of most weighted gain among those that satisfy a random
// open target, and raises the weight of every target still open. Everything is
// driven by the seed, so a run repeats exactly.
//
// An Instance gives CandidateCount(), TargetCount(), TargetsOf(c) (how many
// targets candidate c satisfies), ForTargets(c, visit) and ForCandidates(t, visit).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace mirelk::wheel_search {

// SplitMix64 with its own range reduction: a seed repeats on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32); }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

template <class Instance>
class CoverSearch {
    static std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

public:
    CoverSearch(const Instance& instance, std::uint64_t seed)
        : in_(instance),
          rng_(seed),
          score_(At(instance.CandidateCount()), 0),
          stamp_(At(instance.CandidateCount()), 0),
          selectedAt_(At(instance.CandidateCount()), -1),
          count_(At(instance.TargetCount()), 0),
          selectedXor_(At(instance.TargetCount()), 0),
          weight_(At(instance.TargetCount()), 1),
          uncoveredAt_(At(instance.TargetCount()), -1) {
        for (int c = 0; c < instance.CandidateCount(); ++c) score_[At(c)] = instance.TargetsOf(c);
        for (int t = 0; t < instance.TargetCount(); ++t) Uncover(t);
    }

    void Add(int c) {
        score_[At(c)] = -score_[At(c)];
        stamp_[At(c)] = step_;
        selectedAt_[At(c)] = static_cast<int>(chosen_.size());
        chosen_.push_back(c);
        in_.ForTargets(c, [&](int t) {
            if (count_[At(t)] == 0) {
                Cover(t);
                in_.ForCandidates(t, [&](int k) {
                    if (k != c) score_[At(k)] -= weight_[At(t)];
                });
            } else if (count_[At(t)] == 1) {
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
        chosen_[At(at)] = chosen_.back();
        selectedAt_[At(chosen_[At(at)])] = at;
        chosen_.pop_back();
        selectedAt_[At(c)] = -1;
        in_.ForTargets(c, [&](int t) {
            --count_[At(t)];
            selectedXor_[At(t)] ^= c;
            if (count_[At(t)] == 0) {
                Uncover(t);
                in_.ForCandidates(t, [&](int k) {
                    if (k != c) score_[At(k)] += weight_[At(t)];
                });
            } else if (count_[At(t)] == 1) {
                score_[At(selectedXor_[At(t)])] -= weight_[At(t)];
            }
        });
    }

    // Searches until `done` says so (polled at the steps s with s & pollMask
    // == 0, before step s + 1) or a cover of at most `goal` rows is found;
    // returns the smallest cover seen, in the order of the set.
    std::vector<int> Run(std::int64_t goal, const std::function<bool(int best)>& done, std::int64_t pollMask) {
        std::vector<int> best = chosen_;
        int lastAdded = -1;
        while (true) {
            if (uncovered_.empty()) {
                if (chosen_.size() < best.size()) best = chosen_;
                if (static_cast<std::int64_t>(best.size()) <= goal || chosen_.size() <= 1) break;
                Remove(PickRemoval(-1));
                continue;
            }
            if ((step_ & pollMask) == 0 && done(static_cast<int>(best.size()))) break;
            ++step_;
            const int out = PickRemoval(lastAdded);
            Remove(out);
            const int t = uncovered_[rng_.Below(static_cast<std::uint32_t>(uncovered_.size()))];
            lastAdded = PickAddition(t, out);
            Add(lastAdded);
            for (int u : uncovered_) {
                ++weight_[At(u)];
                in_.ForCandidates(u, [&](int k) { ++score_[At(k)]; });
            }
        }
        return best;
    }

    std::int64_t steps() const { return step_; }

private:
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
        if (b < 0) return true;
        if (score_[At(a)] != score_[At(b)]) return score_[At(a)] > score_[At(b)];
        return stamp_[At(a)] < stamp_[At(b)];
    }

    // The selected candidate of least weighted loss (not `tabu`): every one
    // when few are selected, else the best of a random sample.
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
        return best >= 0 ? best : chosen_.front();
    }

    // The candidate of most weighted gain among those satisfying t, not the
    // one just removed unless nothing else satisfies t.
    int PickAddition(int t, int tabu) {
        int best = -1;
        in_.ForCandidates(t, [&](int c) {
            if (c != tabu && Prefer(c, best)) best = c;
        });
        return best >= 0 ? best : tabu;
    }

    const Instance& in_;
    Rng rng_;
    std::vector<std::int64_t> score_;  // selected: minus the weighted loss; else the weighted gain
    std::vector<std::int64_t> stamp_;  // step of the last change
    std::vector<int> selectedAt_;
    std::vector<int> chosen_;
    std::vector<int> count_;        // selected candidates satisfying each target
    std::vector<int> selectedXor_;  // xor of them: the one itself when count is 1
    std::vector<std::int64_t> weight_;
    std::vector<int> uncovered_;
    std::vector<int> uncoveredAt_;
    std::int64_t step_ = 0;
};

}  // namespace mirelk::wheel_search
