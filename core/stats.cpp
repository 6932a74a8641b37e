#include "core/stats.h"

#include <algorithm>
#include <vector>

namespace mirelk {

namespace {
// The balls of one valid draw as a slot mask: bit RedSlot(r) for each red, bit BlueSlot(b) for the blue.
unsigned long long SlotMask(const Ticket& t) {
    unsigned long long mask = 0;
    for (auto r : t.reds) mask |= 1ull << RedSlot(r);
    mask |= 1ull << BlueSlot(t.blue);
    return mask;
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

    std::array<int, kBallSlots> run{}, sum{}, hits{};
    for (const Ticket& draw : NewestValidDraws(history, window)) {
        const unsigned long long mask = SlotMask(draw);
        for (int slot = 0; slot < kBallSlots; ++slot) {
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
        for (auto a : draw.reds) {
            auto& apart = stats.apartCount[static_cast<size_t>(a - 1)];
            for (auto& cell : apart) ++cell;
            for (auto b : draw.reds) {
                ++stats.togetherCount[static_cast<size_t>(a - 1)][static_cast<size_t>(b - 1)];
                --apart[static_cast<size_t>(b - 1)];
            }
        }
    }

    for (size_t s = 0; s < static_cast<size_t>(kBallSlots); ++s) {
        // A ball absent from the window has no recorded absence: average 0, not 0/0.
        stats.averageOmission[s] = hits[s] > 0 ? static_cast<double>(sum[s]) / hits[s] : 0.0;
        if (stats.averageOmission[s] > 0) {
            const int q = stats.currentOmission[s] / stats.maxOmission[s];
            double due = (q * 2 + stats.currentOmission[s] / stats.averageOmission[s]) * 100 / 3;
            if (due == 0) due = stats.averageOmission[s] * 100 / stats.maxOmission[s];
            stats.dueScore[s] = due;
        }
    }
}

int RedOmission(const DrawHistory& history, int red) {
    int passed = 0;
    for (int i = history.Count() - 1; i >= 0; --i) {
        const auto draw = history.DrawAt(i);
        if (!draw) continue;
        if (std::find(draw->reds.begin(), draw->reds.end(), red) != draw->reds.end()) break;
        ++passed;
    }
    return passed;
}

int BlueOmission(const DrawHistory& history, int blue) {
    int passed = 0;
    for (int i = history.Count() - 1; i >= 0; --i) {
        const auto draw = history.DrawAt(i);
        if (!draw) continue;
        if (draw->blue == blue) break;
        ++passed;
    }
    return passed;
}

std::array<int, kBallSlots> WindowCounts(const DrawHistory& history, int n) {
    std::array<int, kBallSlots> counts{};
    for (const Ticket& draw : NewestValidDraws(history, n)) {
        for (auto r : draw.reds) ++counts[static_cast<size_t>(RedSlot(r))];
        ++counts[static_cast<size_t>(BlueSlot(draw.blue))];
    }
    return counts;
}

}  // namespace mirelk
