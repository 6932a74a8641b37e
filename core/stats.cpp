#include "core/stats.h"

#include <algorithm>

namespace mirelk {

namespace {
// The balls of one draw as a slot mask: bit r-1 for each red, bit 32+b for the blue.
unsigned long long SlotMask(const Ticket& t) {
    unsigned long long mask = 0;
    for (auto r : t.reds)
        if (r >= 1 && r <= kRedMax) mask |= 1ull << RedSlot(r);
    if (t.blue >= 1 && t.blue <= kBlueMax) mask |= 1ull << BlueSlot(t.blue);
    return mask;
}

int CoveredDraws(const DrawHistory& history, int window) { return std::clamp(window, 0, history.Count()); }
}  // namespace

void RecomputeBallStats(BallStats& stats, const DrawHistory& history, int window) {
    stats.currentOmission.fill(-1);
    stats.maxOmission.fill(0);
    stats.averageOmission.fill(0.0);
    stats.dueScore.fill(0.0);
    for (auto& row : stats.togetherCount) row.fill(0);
    for (auto& row : stats.apartCount) row.fill(0);

    const int n = CoveredDraws(history, window);
    std::array<int, kBallSlots> run{}, sum{}, hits{};
    for (int k = 0; k < n; ++k) {
        const Ticket draw = history.NumbersAt(history.Count() - 1 - k);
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
            if (a < 1 || a > kRedMax) continue;
            auto& apart = stats.apartCount[static_cast<size_t>(a - 1)];
            for (auto& cell : apart) ++cell;
            for (auto b : draw.reds) {
                if (b < 1 || b > kRedMax) continue;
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
    for (int i = history.Count() - 1; i >= 0; --i, ++passed) {
        const Ticket draw = history.NumbersAt(i);
        if (std::find(draw.reds.begin(), draw.reds.end(), red) != draw.reds.end()) break;
    }
    return passed;
}

int BlueOmission(const DrawHistory& history, int blue) {
    int passed = 0;
    for (int i = history.Count() - 1; i >= 0 && history.NumbersAt(i).blue != blue; --i) ++passed;
    return passed;
}

std::array<int, kBallSlots> WindowCounts(const DrawHistory& history, int n) {
    std::array<int, kBallSlots> counts{};
    const int covered = CoveredDraws(history, n);
    for (int k = 0; k < covered; ++k) {
        const Ticket draw = history.NumbersAt(history.Count() - 1 - k);
        for (auto r : draw.reds)
            if (r >= 1 && r <= kRedMax) ++counts[static_cast<size_t>(RedSlot(r))];
        if (draw.blue >= 1 && draw.blue <= kBlueMax) ++counts[static_cast<size_t>(BlueSlot(draw.blue))];
    }
    return counts;
}

}  // namespace mirelk
