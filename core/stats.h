#pragma once
// Omission figures, due scores, pair matrices and window counts over the history.

#include <array>
#include <vector>

#include "core/history.h"
#include "core/ticket.h"

namespace mirelk {

// Recomputed over the newest min(window, draws) draws after every load of the
// history and every change of the analysis window. Per-ball tables use the ball
// slots of the history's game (BallSlotCount, FrontSlot, BackSlot); the slots
// past them stay as an empty window leaves them.
struct BallStats {
    // Draws before the newest draw of the window that holds the ball; -1 when the
    // window does not hold it.
    std::array<int, kBallSlots> currentOmission{};
    std::array<int, kBallSlots> maxOmission{};
    // Recorded absences summed over appearances; 0 for a ball absent from the window.
    std::array<double, kBallSlots> averageOmission{};
    std::array<double, kBallSlots> dueScore{};
    // The pair matrices are of the 双色球 reds; all 0 for a history of another game.
    // [a-1][b-1]: draws holding both reds a and b (diagonal: draws holding a).
    std::array<std::array<int, kRedMax>, kRedMax> togetherCount{};
    // [a-1][b-1]: draws holding a but not b (diagonal 0).
    std::array<std::array<int, kRedMax>, kRedMax> apartCount{};

    int CurrentOmission(int slot) const { return currentOmission[static_cast<size_t>(slot)]; }
    int MaxOmission(int slot) const { return maxOmission[static_cast<size_t>(slot)]; }
    double AverageOmission(int slot) const { return averageOmission[static_cast<size_t>(slot)]; }
    double DueScore(int slot) const { return dueScore[static_cast<size_t>(slot)]; }
    int TogetherCount(int redA, int redB) const {
        return togetherCount[static_cast<size_t>(redA - 1)][static_cast<size_t>(redB - 1)];
    }
    int ApartCount(int redA, int redB) const {
        return apartCount[static_cast<size_t>(redA - 1)][static_cast<size_t>(redB - 1)];
    }
};

// The ball slots of a game: front number n in slot n - 1, then back number b in
// slot front pool + b - 1 (双色球: RedSlot and BlueSlot).
constexpr int BallSlotCount(const GameDescription& game) { return game.front.pool + game.back.pool; }
constexpr int FrontSlot(int number) { return number - 1; }
constexpr int BackSlot(const GameDescription& game, int number) { return game.front.pool + number - 1; }
static_assert(BallSlotCount(Ssq) == kBallSlots && BackSlot(Ssq, 1) == BlueSlot(1) && FrontSlot(33) == RedSlot(33));
static_assert(BallSlotCount(Dlt) <= kBallSlots, "every game's balls fit the per-ball tables");

// Every reader here walks the history through NewestValidDraws: an entry whose
// numbers break the line rule (only a draw added by hand can) is skipped as if it
// were not there, so it neither counts towards a window nor breaks a table.

// The newest `limit` entries that satisfy the line rule, newest first; none when
// `limit` is 0 or below.
std::vector<Ticket> NewestValidDraws(const DrawHistory& history, int limit);

// The window value is the analysis window; min(window, draws) draws are covered,
// none when it is 0 or below.
void RecomputeBallStats(BallStats& stats, const DrawHistory& history, int window);

// Draws, from the newest, before the first draw holding the front (or back)
// number of the history's game; the number of draws when none holds it; 0 for
// an empty history. The whole history is walked, not the window.
int FrontOmission(const DrawHistory& history, int number);
int BackOmission(const DrawHistory& history, int number);
// The same for 双色球, by its own names.
inline int RedOmission(const DrawHistory& history, int red) { return FrontOmission(history, red); }
inline int BlueOmission(const DrawHistory& history, int blue) { return BackOmission(history, blue); }

// How many of the newest min(n, draws) draws hold each ball, by the slots of the history's game.
std::array<int, kBallSlots> WindowCounts(const DrawHistory& history, int n);

}  // namespace mirelk
