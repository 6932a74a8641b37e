/*
 * Generates a wheel for a guarantee and n, and proves it before handing it out. GenerateWheel
 * builds an Instance of all candidate rows and target subsets, takes a first cover from Greedy,
 * and lets CoverSearch work on it when it has more rows than the lower bound. ArrangeInGreedyOrder
 * then relabels and orders the rows, so that the leading ones satisfy many subsets early. Rows are
 * indices into the Instance while searching, masks while being ordered, and position bytes in the
 * result.
 */
#include "screening/wheel_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <queue>
#include <utility>

#include "screening/wheel_bounds.h"
#include "screening/wheel_cover_search.h"
#include "screening/wheel_proof.h"
#include "screening/wheel_subsets.h"

namespace mirelk {

namespace {

using wheel_subsets::Mask;
using Clock = std::chrono::steady_clock;

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

// Every k-subset a candidate row, every p-subset a target, both by colex rank.
// Which satisfies which is stored both ways when that takes at most
// kStoredLinks links a side (the search then steps several times faster), and
// enumerated when needed otherwise.
constexpr std::int64_t kStoredLinks = std::int64_t{12} << 20;  // 48 MB a side

struct Instance {
    Guarantee g;
    int n = 0;
    std::vector<Mask> candidate;
    std::vector<Mask> target;
    bool stored = false;
    // The targets of candidate c lie in candidateTargets from candidateStart[c] up to, but not
    // including, candidateStart[c + 1]. targetStart and targetCandidates hold the reverse
    // direction in the same way.
    std::vector<std::int64_t> candidateStart, targetStart;
    std::vector<std::int32_t> candidateTargets, targetCandidates;

    Instance(const Guarantee& guarantee, int points) : g(guarantee), n(points) {
        candidate.reserve(At(wheel_subsets::Choose(n, g.k)));
        wheel_subsets::ForEachSubset(n, g.k, [&](Mask m) { candidate.push_back(m); });
        target.reserve(At(wheel_subsets::Choose(n, g.p)));
        wheel_subsets::ForEachSubset(n, g.p, [&](Mask m) { target.push_back(m); });
        // Known before anything is stored. For k = 6, p = 6, t = 5 a row satisfies 1 + 6 * (n - 6)
        // subsets: n = 20 gives 85 * 38760 = 3294600 links, which are stored, while n = 25 gives
        // 115 * 177100 = 20366500, which are enumerated.
        const std::int64_t links = wheel_subsets::SatisfiedPerRow(g, n) * CandidateCount();
        if (links > kStoredLinks) return;
        stored = true;
        candidateTargets.reserve(At(links));
        candidateStart.reserve(candidate.size() + 1);
        candidateStart.push_back(0);
        for (Mask row : candidate) {
            wheel_subsets::ForEachSatisfied(g, n, row, [&](Mask s) {
                candidateTargets.push_back(static_cast<std::int32_t>(wheel_subsets::Rank(s)));
            });
            candidateStart.push_back(static_cast<std::int64_t>(candidateTargets.size()));
        }
        targetStart.assign(target.size() + 1, 0);
        // Counts go one slot too high on purpose, so that the running sum turns them into starts:
        // targets with 2 and 3 candidates give 0, 2, 3 and then 0, 2, 5.
        for (std::int32_t t : candidateTargets) ++targetStart[At(t) + 1];
        for (std::size_t t = 0; t < target.size(); ++t) targetStart[t + 1] += targetStart[t];
        targetCandidates.resize(candidateTargets.size());
        // A copy that holds the next free slot of each target, as targetStart itself must keep the
        // starts. Candidates are filled in by rising index, so each target's list is ascending.
        std::vector<std::int64_t> fill(targetStart.begin(), targetStart.end() - 1);
        for (std::size_t c = 0; c < candidate.size(); ++c)
            for (std::int64_t i = candidateStart[c]; i < candidateStart[c + 1]; ++i)
                targetCandidates[At(fill[At(candidateTargets[At(i)])]++)] = static_cast<std::int32_t>(c);
    }
    int CandidateCount() const { return static_cast<int>(candidate.size()); }
    int TargetCount() const { return static_cast<int>(target.size()); }
    // Every row satisfies the same number of p-subsets.
    std::int64_t TargetsOf(int) const { return wheel_subsets::SatisfiedPerRow(g, n); }

    template <typename Visit>
    void ForTargets(int c, Visit&& visit) const {
        // Both branches visit the same targets in the same order, because the stored list was
        // filled by this very enumeration.
        if (stored) {
            for (std::int64_t i = candidateStart[At(c)]; i < candidateStart[At(c) + 1]; ++i)
                visit(static_cast<int>(candidateTargets[At(i)]));
            return;
        }
        wheel_subsets::ForEachSatisfied(g, n, candidate[At(c)],
                                        [&](Mask s) { visit(static_cast<int>(wheel_subsets::Rank(s))); });
    }
    template <typename Visit>
    void ForCandidates(int t, Visit&& visit) const {
        if (stored) {
            for (std::int64_t i = targetStart[At(t)]; i < targetStart[At(t) + 1]; ++i)
                visit(static_cast<int>(targetCandidates[At(i)]));
            return;
        }
        wheel_subsets::ForEachSatisfying(g, n, target[At(t)],
                                         [&](Mask r) { visit(static_cast<int>(wheel_subsets::Rank(r))); });
    }
};

// Greedy: again and again the candidate that satisfies the most open targets,
// ties to the lower index. The gains are kept exact as targets close (each
// closed target lowers the gain of the candidates satisfying it), so a popped
// queue entry is checked in O(1); gains only fall, so an entry whose gain is
// still its key is the true maximum. Polls `stop` between picks.
std::optional<std::vector<int>> Greedy(const Instance& in, const std::function<bool()>& stop) {
    std::vector<std::uint8_t> satisfied(At(in.TargetCount()), 0);
    const int full = static_cast<int>(wheel_subsets::SatisfiedPerRow(in.g, in.n));
    std::vector<int> gain(At(in.CandidateCount()), full);
    std::priority_queue<std::pair<int, int>> queue;  // (gain, -index)
    // The index is negated because the queue pops the largest pair: at equal gain, -3 comes before
    // -7, so the lower index wins.
    for (int c = 0; c < in.CandidateCount(); ++c) queue.push({full, -c});
    std::vector<int> sequence;
    int open = in.TargetCount();
    int polls = 0;
    while (open > 0 && !queue.empty()) {
        // Counts queue pops, not picks, so a long run of outdated entries still gets polled. The
        // first pop polls at once, then every 1024th.
        if ((polls++ & 1023) == 0 && stop && stop()) return std::nullopt;
        const auto [stale, negative] = queue.top();
        queue.pop();
        const int c = -negative;
        if (gain[At(c)] != stale) {
            // An entry queued at 37 whose gain has since dropped to 30 goes back under 30. A
            // candidate with nothing left to add is dropped for good, and no candidate is ever
            // queued twice at the same time.
            if (gain[At(c)] > 0) queue.push({gain[At(c)], negative});
            continue;
        }
        sequence.push_back(c);
        in.ForTargets(c, [&](int t) {
            if (satisfied[At(t)] != 0) return;
            satisfied[At(t)] = 1;
            --open;
            // This also lowers the picked candidate itself, which ends at 0 once all its targets
            // are closed.
            in.ForCandidates(t, [&](int k) { --gain[At(k)]; });
        });
    }
    return sequence;
}

// Positions must start at 1, since a 0 would shift by a negative amount.
Mask RowMask(const std::uint8_t* row, int k) {
    Mask mask = 0;
    for (int i = 0; i < k; ++i) mask |= Mask{1} << (row[i] - 1);
    return mask;
}

// `rows` in greedy order: always the row that satisfies the most p-subsets not
// yet satisfied, ties to the lower colex rank.
std::vector<Mask> GreedyOrder(const Guarantee& g, int n, std::vector<Mask> rows) {
    // Makes index order equal rank order, which the tie rule of the queue relies on, and frees the
    // result from the order the rows came in.
    std::sort(rows.begin(), rows.end(), [](Mask a, Mask b) { return wheel_subsets::Rank(a) < wheel_subsets::Rank(b); });
    std::vector<std::uint8_t> satisfied(At(wheel_subsets::Choose(n, g.p)), 0);
    // Recounted on demand instead of being kept exact as in Greedy. Gains only fall, so each
    // queued key is an upper bound, and an entry whose recount still equals its key cannot be
    // beaten by the rest.
    const auto gain = [&](Mask row) {
        int count = 0;
        wheel_subsets::ForEachSatisfied(g, n, row, [&](Mask s) { count += satisfied[At(wheel_subsets::Rank(s))] ^ 1; });
        return count;
    };
    std::priority_queue<std::pair<int, int>> queue;  // (gain, -index)
    for (std::size_t i = 0; i < rows.size(); ++i) queue.push({gain(rows[i]), -static_cast<int>(i)});
    std::vector<Mask> order;
    while (!queue.empty()) {
        const auto [stale, negative] = queue.top();
        queue.pop();
        const Mask row = rows[At(-negative)];
        const int now = gain(row);
        if (now != stale) {
            // Rows with a gain of 0 are queued again too, so every row given, even a redundant
            // one, ends up in the order.
            queue.push({now, negative});
            continue;
        }
        order.push_back(row);
        wheel_subsets::ForEachSatisfied(g, n, row, [&](Mask s) { satisfied[At(wheel_subsets::Rank(s))] = 1; });
    }
    return order;
}

// Reads bits from the lowest up, so each row comes out ascending.
std::vector<std::uint8_t> Positions(const std::vector<Mask>& rows) {
    std::vector<std::uint8_t> data;
    for (Mask row : rows)
        for (; row != 0; row &= row - 1) data.push_back(static_cast<std::uint8_t>(std::countr_zero(row) + 1));
    return data;
}

}  // namespace

// Renames positions so that the first greedy row becomes 1..k, then orders the rows again.
// Renaming keeps the size of every overlap, so the same share of subsets is satisfied. The second
// ordering is needed because ties go by rank, which the renaming changes; all rows start with
// equal gain, so 1..k, with rank 0, comes first.
std::vector<std::uint8_t> ArrangeInGreedyOrder(const Guarantee& g, int n, std::vector<std::uint8_t> rows) {
    const auto k = static_cast<std::size_t>(g.k);
    std::vector<Mask> masks;
    for (std::size_t r = 0; r + k <= rows.size(); r += k) {
        std::sort(rows.begin() + static_cast<std::ptrdiff_t>(r), rows.begin() + static_cast<std::ptrdiff_t>(r + k));
        masks.push_back(RowMask(rows.data() + r, g.k));
    }
    if (masks.empty()) return {};
    // Works on a copy, as masks is still needed for the renaming below.
    const std::vector<Mask> first = GreedyOrder(g, n, masks);
    // The first row's positions become 1..k, the others keep their order after it.
    std::array<int, 64> to{};
    // With n = 6 and a first row 2, 4, 5, those become 1, 2, 3, and the others, 1, 3, 6, become 4,
    // 5, 6. The map itself counts from 0, like the bits.
    int next = 0;
    for (int q = 0; q < n; ++q)
        if ((first.front() >> q) & 1u) to[At(q)] = next++;
    for (int q = 0; q < n; ++q)
        if (!((first.front() >> q) & 1u)) to[At(q)] = next++;
    for (Mask& row : masks) {
        Mask moved = 0;
        for (Mask m = row; m != 0; m &= m - 1) moved |= Mask{1} << to[At(std::countr_zero(m))];
        row = moved;
    }
    return Positions(GreedyOrder(g, n, masks));
}

// Gives nullopt for an invalid size, a cancel during the greedy pass, or a result that fails its
// proof. A cancel during the later search only ends that search, and the cover it returns is still
// arranged and proved.
std::optional<GeneratedWheel> GenerateWheel(const Guarantee& g, int n, const WheelSearchOptions& options) {
    if (!IsValidWheelSize(g, n)) return std::nullopt;
    const auto start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const Instance instance(g, n);
    const std::optional<std::vector<int>> greedy = Greedy(instance, options.cancelled);
    if (!greedy) return std::nullopt;

    GeneratedWheel wheel;
    wheel.guarantee = g;
    wheel.n = n;
    wheel.lowerBound = LowerBoundOf(g, n).rows;
    std::vector<int> cover = *greedy;
    // A greedy cover that already meets the lower bound cannot be shortened, so the search is
    // skipped.
    if (static_cast<std::int64_t>(cover.size()) > wheel.lowerBound) {
        wheel_search::CoverSearch<Instance> search(instance, options.seed);
        for (int c : cover) search.Add(c);
        // The time budget runs from here, so building the Instance and the greedy pass use none of
        // it.
        const double searchStart = elapsed();
        // Below zero so that the first call reports at once; later reports come at least 0.1
        // seconds apart.
        double lastReport = -1.0;
        cover = search.Run(
            wheel.lowerBound,
            [&](int best) {
                const double spent = elapsed() - searchStart;
                if (options.progress && spent - lastReport >= 0.1) {
                    lastReport = spent;
                    options.progress(options.seconds > 0 ? std::min(1.0, spent / options.seconds) : 1.0, best);
                }
                // With a budget of 0 seconds the first call already stops the search.
                return spent >= options.seconds || (options.cancelled && options.cancelled());
            },
            63);
        wheel.steps = search.steps();
    }
    std::vector<Mask> masks;
    for (int c : cover) masks.push_back(instance.candidate[At(c)]);
    wheel.rows = ArrangeInGreedyOrder(g, n, Positions(masks));
    // The arranging step keeps every row, so the size of the cover is still the row count.
    wheel.rowCount = static_cast<int>(cover.size());
    wheel.reachedBound = wheel.rowCount <= wheel.lowerBound;
    // The proof: a search fault must never reach a player as a wheel.
    if (!FindRowFault(g, n, wheel.rows).empty() || !ProveWheel(g, n, wheel.rows, wheel.rowCount).holds())
        return std::nullopt;
    // Read after the proof, so it spans the whole run, not just the search.
    wheel.seconds = elapsed();
    return wheel;
}

}  // namespace mirelk
