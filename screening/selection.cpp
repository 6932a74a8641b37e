/*
 * Turns ball states into ascending number lists with counts, steps a state on a click, and
 * computes how many tickets a selection expands to. The counting reads only the lists' counts, so
 * both rebuilds have to run after a state changes.
 */
#include "screening/selection.h"

namespace mirelk {

void RebuildReds(CompoundSelection& selection, const RedBallStates& states) {
    // Only the counts are reset; entries at or beyond a count may hold old numbers.
    selection.normalCount = selection.bankerCount = selection.redCount = 0;
    for (int r = 1; r <= kRedMax; ++r) {
        const BallState state = states[static_cast<size_t>(r - 1)];
        if (state == BallState::Selected) {
            selection.normalReds[static_cast<size_t>(selection.normalCount++)] = r;
        } else if (state == BallState::Banker && selection.bankerCount < kMaxBankers) {
            selection.bankers[static_cast<size_t>(selection.bankerCount++)] = r;
        } else {
            // A seventh banker also ends here, so redCount stays normalCount + bankerCount.
            continue;
        }
        selection.allReds[static_cast<size_t>(selection.redCount++)] = r;
    }
}

void RebuildBlues(CompoundSelection& selection, const BlueBallStates& states) {
    selection.blueCount = 0;
    for (int b = 1; b <= kBlueMax; ++b)
        if (states[static_cast<size_t>(b - 1)] == BallState::Selected)
            selection.blues[static_cast<size_t>(selection.blueCount++)] = b;
}

BallState AfterRedLeftClick(BallState state) {
    return state == BallState::Selected ? BallState::Unselected : BallState::Selected;
}

BallState AfterRedRightClick(BallState state) {
    return state == BallState::Banker ? BallState::Unselected : BallState::Banker;
}

BallState AfterBlueClick(BallState state) {
    return state == BallState::Selected ? BallState::Unselected : BallState::Selected;
}

int Binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    int product = 1;
    int factorial = 1;
    for (int i = 0; i < k; ++i) {
        // The largest product, for n = 33 and k = 6, is 797,448,960 and fits a 32-bit int; k = 7
        // would overflow there.
        product *= n - i;
        factorial *= i + 1;
    }
    return product / factorial;
}

int RedCombinationCount(const CompoundSelection& selection) {
    if (!selection.IsCountable()) return 0;
    // Countable means N + B >= 6, so 6 - B never exceeds N. N = 8 and B = 2 give C(8, 4) = 1680 /
    // 24 = 70.
    return Binomial(selection.normalCount, selection.FreeReds());
}

int ExpandedCount(const CompoundSelection& selection, ExpansionMode mode) {
    const int combinations = RedCombinationCount(selection);
    return mode == ExpansionMode::Product ? combinations * selection.blueCount : combinations;
}

}  // namespace mirelk
