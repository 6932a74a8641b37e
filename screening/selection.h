#pragma once
// The compound selection: ball states, the lists derived from them, the click
// rules and the ticket count.

#include <array>

#include "core/ticket.h"
#include "screening/screening_types.h"

namespace mirelk {

using RedBallStates = std::array<BallState, kRedMax>;    // [r - 1]
using BlueBallStates = std::array<BallState, kBlueMax>;  // [b - 1]

// Rebuilt from the ball states; every list ascends.
struct CompoundSelection {
    std::array<int, kRedMax> normalReds{};   // state Selected
    std::array<int, kMaxBankers> bankers{};  // state Banker
    std::array<int, kRedMax> allReds{};      // Selected or Banker
    std::array<int, kBlueMax> blues{};       // state Selected
    int normalCount = 0;                     // N
    int bankerCount = 0;                     // B, 0..6
    int redCount = 0;                        // R = N + B
    int blueCount = 0;                       // U

    // Reds each ticket takes from the normal reds: 6 - B.
    int FreeReds() const { return kRedsPerTicket - bankerCount; }
    // At least six reds and one blue: there is something to count.
    bool IsCountable() const { return redCount >= kRedsPerTicket && blueCount >= 1; }
};

// Fills the red part (normal reds, bankers, all reds, N, B, R). Bankers beyond
// the sixth are left out of the banker list (the click rule never makes them).
void RebuildReds(CompoundSelection& selection, const RedBallStates& states);
// Fills the blue part (blues, U).
void RebuildBlues(CompoundSelection& selection, const BlueBallStates& states);

// State changes of one click.
BallState AfterRedLeftClick(BallState state);
BallState AfterRedRightClick(BallState state);
BallState AfterBlueClick(BallState state);

// C(n, k) as the product n (n-1) ... (n-k+1) / k!; 1 for k = 0, 0 when k < 0 or
// k > n. Exact for every n <= 33, k <= 6.
int Binomial(int n, int k);

// Red combinations of a selection: C(N, 6 - B); 0 when it is not countable.
int RedCombinationCount(const CompoundSelection& selection);
// The expanded count: combinations x U in Product mode, the combinations
// otherwise; 0 when the selection is not countable.
int ExpandedCount(const CompoundSelection& selection, ExpansionMode mode);

}  // namespace mirelk
