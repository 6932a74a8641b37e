/*
 * Walks the draw history from the newest entry backwards to get absence figures, due scores, pair
 * counts and window counts. Windowed figures take their draws from NewestValidDraws and fold each
 * into a slot bit mask, while the omission lookups read the history directly and stop at the first
 * hit. Both paths pass over entries for which DrawAt gives no draw. RecomputeBallStats resets the
 * caller's tables before filling them, so nothing carries over between calls.
 */
#include "core/stats.h"

#include <algorithm>
#include <vector>

#include "core/history_line.h"

namespace mirelk {

namespace {
// The balls of one valid draw of `game` as a slot mask: bit FrontSlot(n) for
// each front number, bit BackSlot(b) for each back number.
unsigned long long SlotMask(const GameDescription& game, Ticket t) {
    unsigned long long mask = 0;
    const int picks = game.front.picks + game.back.picks;
    for (int place = 0; place < picks; ++place) {
        const int number = NumberAt(t, place);
        // The shift needs a 64-bit one because slots pass 31: back number 16 of 双色球 lands in slot
        // 33 + 16 - 1 = 48.
        mask |= 1ull << (place < game.front.picks ? FrontSlot(number) : BackSlot(game, number));
    }
    return mask;
}

// Whether a valid draw of `game` holds `number` in the front zone (or the back one).
bool Holds(const GameDescription& game, Ticket draw, bool front, int number) {
    const int first = front ? 0 : game.front.picks;
    const int last = front ? game.front.picks : game.front.picks + game.back.picks;
    for (int place = first; place < last; ++place)
        if (NumberAt(draw, place) == number) return true;
    return false;
}

int Omission(const DrawHistory& history, bool front, int number) {
    int passed = 0;
    for (int i = history.Count() - 1; i >= 0; --i) {
        const auto draw = history.DrawAt(i);
        if (!draw) continue;
        if (Holds(history.Game(), *draw, front, number)) break;
        ++passed;
    }
    return passed;
}

}  // namespace

std::vector<Ticket> NewestValidDraws(const DrawHistory& history, int limit) {
    std::vector<Ticket> draws;
    if (limit <= 0) return draws;
    draws.reserve(static_cast<size_t>(std::min(limit, history.Count())));
    for (int i = history.Count() - 1; i >= 0 && static_cast<int>(draws.size()) < limit; --i)
        if (const auto draw = history.DrawAt(i)) draws.push_back(*draw);
    return draws;
}

void RecomputeBallStats(BallStats& stats, const DrawHistory& history, int window) {
    stats.currentOmission.fill(-1);
    stats.maxOmission.fill(0);
    stats.averageOmission.fill(0.0);
    stats.dueScore.fill(0.0);
    for (auto& row : stats.togetherCount) row.fill(0);
    for (auto& row : stats.apartCount) row.fill(0);

    const GameDescription& game = history.Game();
    const int slots = BallSlotCount(game);
    // A run counts the draws since the ball was last met going back in time, and a hit records it.
    // Hits at steps 2 and 5, counted from 0, record runs 2 and 2, average 2; draws older than the
    // last hit found are left out.
    std::array<int, kBallSlots> run{}, sum{}, hits{};
    for (const Ticket& draw : NewestValidDraws(history, window)) {
        const unsigned long long mask = SlotMask(game, draw);
        for (int slot = 0; slot < slots; ++slot) {
            const auto s = static_cast<size_t>(slot);
            if (mask >> slot & 1) {
                if (stats.currentOmission[s] == -1) stats.currentOmission[s] = run[s];
                stats.maxOmission[s] = std::max(stats.maxOmission[s], run[s]);
                sum[s] += run[s];
                ++hits[s];
                run[s] = 0;
            } else {
                ++run[s];
            }
        }
        // Pair matrices over the same draws.
        if (game.id != GameId::Ssq) continue;
        for (auto a : draw.reds) {
            auto& apart = stats.apartCount[static_cast<size_t>(a - 1)];
            // The whole row goes up, then the draw's own reds come back down, a included, so the
            // diagonal stays 0.
            for (auto& cell : apart) ++cell;
            for (auto b : draw.reds) {
                ++stats.togetherCount[static_cast<size_t>(a - 1)][static_cast<size_t>(b - 1)];
                --apart[static_cast<size_t>(b - 1)];
            }
        }
    }

    for (size_t s = 0; s < static_cast<size_t>(slots); ++s) {
        // A ball absent from the window has no recorded absence: average 0, not 0/0.
        stats.averageOmission[s] = hits[s] > 0 ? static_cast<double>(sum[s]) / hits[s] : 0.0;
        // A positive average means some recorded run was above 0, so maxOmission is at least 1 and
        // neither division below meets 0.
        if (stats.averageOmission[s] > 0) {
            // maxOmission covers the current run too, so this integer quotient is 1 when they are
            // equal and 0 otherwise. Runs 4 then 2 score about 111, runs 2 then 4 about 22.
            const int q = stats.currentOmission[s] / stats.maxOmission[s];
            double due = (q * 2 + stats.currentOmission[s] / stats.averageOmission[s]) * 100 / 3;
            // Reached when the newest draw walked holds the ball: runs 0 then 4 score 2 * 100 / 4
            // = 50.
            if (due == 0) due = stats.averageOmission[s] * 100 / stats.maxOmission[s];
            stats.dueScore[s] = due;
        }
    }
}

int FrontOmission(const DrawHistory& history, int number) { return Omission(history, true, number); }

int BackOmission(const DrawHistory& history, int number) { return Omission(history, false, number); }

std::array<int, kBallSlots> WindowCounts(const DrawHistory& history, int n) {
    std::array<int, kBallSlots> counts{};
    const GameDescription& game = history.Game();
    for (const Ticket& draw : NewestValidDraws(history, n)) {
        const unsigned long long mask = SlotMask(game, draw);
        for (int slot = 0; slot < BallSlotCount(game); ++slot)
            if (mask >> slot & 1) ++counts[static_cast<size_t>(slot)];
    }
    return counts;
}

}  // namespace mirelk
