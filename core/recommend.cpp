/*
 * Computes three groups of picks from one draw history. The omission group ranks numbers by how
 * long they have been absent; the other two share one routine over counts in recent windows,
 * taking the largest or the smallest. Every pick is a ball number starting at 1, made from a slot
 * or index starting at 0.
 */
#include "core/recommend.h"

#include <vector>

#include "core/stats.h"

namespace mirelk {

namespace {
// The longest-absent picks: pick k starts from number k + 1 and is replaced by any
// number with a strictly larger value; the winner's value is then cleared.
template <size_t N>
void PickByOmission(std::vector<int> values, std::array<int, N>& picks) {
    // `values` is a copy, so clearing it is harmless, and it must hold at least N entries. The
    // starting point matters for ties: with {6, 6, 9} the first pick is 3, and the second starts
    // at number 2, which the equal 6 of number 1 does not displace.
    for (size_t k = 0; k < N; ++k) {
        size_t best = k;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] > values[best]) best = i;
        picks[k] = static_cast<int>(best) + 1;
        values[best] = 0;
    }
}

// The best of the numbers not yet picked: largest (or smallest) value, ties to
// the lowest number.
int PickExtreme(const std::array<int, kBallSlots>& counts, int firstSlot, int numbers, bool largest,
                const std::vector<int>& taken) {
    // 0 means no candidate yet, so the first free number is accepted whatever its count.
    int best = 0;
    int bestValue = 0;
    for (int number = 1; number <= numbers; ++number) {
        bool isTaken = false;
        for (int t : taken) isTaken = isTaken || t == number;
        if (isTaken) continue;
        const int value = counts[static_cast<size_t>(firstSlot + number - 1)];
        if (best == 0 || (largest ? value > bestValue : value < bestValue)) {
            best = number;
            bestValue = value;
        }
    }
    return best;
}

RecommendationGroup PickByFrequency(const DrawHistory& history, bool largest) {
    const GameDescription& game = history.Game();
    const auto f10 = WindowCounts(history, 10);
    const auto f30 = WindowCounts(history, 30);
    const auto f70 = WindowCounts(history, 70);
    const auto f150 = WindowCounts(history, 150);
    RecommendationGroup group;
    std::vector<int> reds;
    // Each window gives one red, shortest window first. The growing `reds` is passed as the taken
    // list, so a number leading several windows is picked once and the later window gives its next
    // best.
    for (const auto* table : {&f10, &f30, &f70, &f150})
        reds.push_back(PickExtreme(*table, FrontSlot(1), game.front.pool, largest, reds));
    std::vector<int> blues;
    for (const auto* table : {&f70, &f150})
        blues.push_back(PickExtreme(*table, BackSlot(game, 1), game.back.pool, largest, blues));
    for (size_t i = 0; i < group.reds.size(); ++i) group.reds[i] = reds[i];
    for (size_t i = 0; i < group.blues.size(); ++i) group.blues[i] = blues[i];
    return group;
}
}  // namespace

Recommendations ComputeRecommendations(const DrawHistory& history) {
    Recommendations result;
    // Also guarantees that the longest window, 150 draws, is full.
    if (history.Count() < kRecommendationMinDraws) return result;

    const GameDescription& game = history.Game();
    std::vector<int> redOmission, blueOmission;
    for (int r = 1; r <= game.front.pool; ++r) redOmission.push_back(FrontOmission(history, r));
    for (int b = 1; b <= game.back.pool; ++b) blueOmission.push_back(BackOmission(history, b));
    PickByOmission(redOmission, result.omission.reds);
    PickByOmission(blueOmission, result.omission.blues);

    result.hot = PickByFrequency(history, true);
    result.probability = PickByFrequency(history, false);
    return result;
}

}  // namespace mirelk
