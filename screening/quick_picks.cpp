/*
 * Selects k balls of one colour, either at random or by the highest due scores. Both ways clear
 * the earlier selection first and limit k to the number of balls, and the red and blue overloads
 * share the same templates.
 */
#include "screening/quick_picks.h"

#include <algorithm>
#include <array>

namespace mirelk {

namespace {

template <size_t Balls>
void RandomPickOf(std::array<BallState, Balls>& states, int k, ScreeningRandom& random) {
    ClearBalls(states);
    // Without the upper limit the loop would never end, as repeats are drawn again without being
    // counted and no unselected ball would remain.
    k = std::clamp(k, 0, static_cast<int>(Balls));
    for (int chosen = 0; chosen < k;) {
        auto& state = states[static_cast<size_t>(RandomBelow(random, static_cast<int>(Balls)))];
        if (state == BallState::Selected) continue;
        state = BallState::Selected;
        ++chosen;
    }
}

// `firstSlot` is the ball slot of ball 1 of this colour.
template <size_t Balls>
void SmartPickOf(std::array<BallState, Balls>& states, int k, const BallStats& stats, int firstSlot) {
    ClearBalls(states);
    k = std::clamp(k, 0, static_cast<int>(Balls));
    std::array<double, Balls> score{};
    for (size_t i = 0; i < Balls; ++i) score[i] = stats.DueScore(firstSlot + static_cast<int>(i));
    for (int chosen = 0; chosen < k; ++chosen) {
        double best = -1.0;
        size_t taken = Balls;
        for (size_t i = 0; i < Balls; ++i) {
            // The strict comparison gives ties to the lower ball: scores 2, 5, 5 with k = 2 take
            // ball 2, then ball 3.
            if (score[i] > best) {
                best = score[i];
                taken = i;
            }
        }
        // No score was above -1, the mark of a taken ball, so the pick ends with fewer than k
        // balls.
        if (taken == Balls) return;
        score[taken] = -1.0;
        states[taken] = BallState::Selected;
    }
}

}  // namespace

void ClearBalls(RedBallStates& states) { states.fill(BallState::Unselected); }
void ClearBalls(BlueBallStates& states) { states.fill(BallState::Unselected); }

void RandomPick(RedBallStates& states, int k, ScreeningRandom& random) { RandomPickOf(states, k, random); }
void RandomPick(BlueBallStates& states, int k, ScreeningRandom& random) { RandomPickOf(states, k, random); }

void SmartPick(RedBallStates& states, int k, const BallStats& stats) { SmartPickOf(states, k, stats, RedSlot(1)); }
void SmartPick(BlueBallStates& states, int k, const BallStats& stats) { SmartPickOf(states, k, stats, BlueSlot(1)); }

}  // namespace mirelk
