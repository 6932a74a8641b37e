#pragma once
// The quick-pick buttons: random and smart choices of k reds or blues. Each
// starts by clearing every ball of its colour (bankers included) and never
// makes bankers.

#include "core/stats.h"
#include "screening/screening_random.h"
#include "screening/selection.h"

namespace mirelk {

void ClearBalls(RedBallStates& states);
void ClearBalls(BlueBallStates& states);

// k distinct balls, each drawn as 1 + (r mod 33) (blues: mod 16) and drawn again
// while it is already chosen. k is clamped to 0..33 (0..16).
void RandomPick(RedBallStates& states, int k, ScreeningRandom& random);
void RandomPick(BlueBallStates& states, int k, ScreeningRandom& random);

// The k balls of highest DueScore, taken one by one; ties go to the smaller
// number. k is clamped to 0..33 (0..16).
void SmartPick(RedBallStates& states, int k, const BallStats& stats);
void SmartPick(BlueBallStates& states, int k, const BallStats& stats);

}  // namespace mirelk
