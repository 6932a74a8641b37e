#include "screening/wheel_figures.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace mirelk {

using wheel_subsets::Mask;

WheelCoverage MeasureWheelFigures(const WheelRows& wheel, int perCover, std::span<const Mask> passingDraws) {
    if (passingDraws.empty()) return ComputeRowsCoverage(wheel, perCover);
    WheelCoverage figures;
    const Guarantee& g = wheel.guarantee;
    const int n = wheel.n;
    if (wheel.rowCount <= 0 || wheel.data == nullptr || !IsValidWheelSize(g, n)) return figures;

    // One byte per draw (k-subset) and per p-subset, by colex rank.
    const Mask all = wheel_subsets::FullMask(n);
    std::vector<std::uint8_t> passes(static_cast<std::size_t>(wheel_subsets::Choose(n, g.k)));
    std::vector<std::uint8_t> reached(static_cast<std::size_t>(wheel_subsets::Choose(n, g.p)));
    std::int64_t draws = 0;
    for (const Mask draw : passingDraws) {
        if ((draw & ~all) != 0 || std::popcount(draw) != g.k) continue;
        std::uint8_t& seen = passes[static_cast<std::size_t>(wheel_subsets::Rank(draw))];
        if (seen != 0) continue;
        seen = 1;
        ++draws;
        wheel_subsets::ForEachSharing(draw, draw, g.p, g.p,
                                      [&](Mask s) { reached[static_cast<std::size_t>(wheel_subsets::Rank(s))] = 1; });
    }
    if (draws == 0) return figures;

    const int used = RowsUsed(wheel.rowCount, perCover);
    int kept = 0;
    for (int r = 0; r < used; ++r) {
        Mask row = 0;
        for (int i = 0; i < g.k; ++i) {
            const int q =
                wheel.data[static_cast<std::size_t>(r) * static_cast<std::size_t>(g.k) + static_cast<std::size_t>(i)];
            if (q >= 1 && q <= n) row |= Mask{1} << (q - 1);
        }
        if (std::popcount(row) != g.k || passes[static_cast<std::size_t>(wheel_subsets::Rank(row))] == 0) continue;
        ++kept;
        // A reached subset satisfied: marked 2, counted once.
        wheel_subsets::ForEachSatisfied(g, n, row, [&](Mask s) {
            std::uint8_t& mark = reached[static_cast<std::size_t>(wheel_subsets::Rank(s))];
            if (mark == 1) {
                mark = 2;
                ++figures.subsetsSatisfied;
            }
        });
    }
    figures.rowsUsed = kept;
    figures.subsetsTotal = std::count_if(reached.begin(), reached.end(), [](std::uint8_t m) { return m != 0; });
    figures.share = static_cast<double>(figures.subsetsSatisfied) / static_cast<double>(figures.subsetsTotal);
    figures.fullMatchChance = static_cast<double>(kept) / static_cast<double>(draws);
    return figures;
}

Mask DrawPositions(std::span<const int> chosenAscending, std::span<const int> drawn) {
    Mask mask = 0;
    for (const int number : drawn) {
        const auto at = std::lower_bound(chosenAscending.begin(), chosenAscending.end(), number);
        if (at != chosenAscending.end() && *at == number) mask |= Mask{1} << (at - chosenAscending.begin());
    }
    return mask;
}

}  // namespace mirelk
