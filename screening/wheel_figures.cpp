/*
 * Works out how much of a guarantee a set of kept rows still delivers once a filter limits which
 * draws count. Marked turns a list of masks into one byte per subset, indexed by rank, so repeats
 * collapse and a lookup is a single index. MeasureWheelFigures marks the passing draws, then the
 * p-subsets inside them, and last lets each kept row tick off the subsets it satisfies. Without a
 * filter it hands the work to ComputeRowsCoverage.
 */
#include "screening/wheel_figures.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace mirelk {

using wheel_subsets::Mask;

namespace {

// One byte per k-subset of 1..n: 1 for the masks listed.
std::vector<std::uint8_t> Marked(std::span<const Mask> masks, int n, int k, std::int64_t* distinct) {
    const Mask all = wheel_subsets::FullMask(n);
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(wheel_subsets::Choose(n, k)));
    for (const Mask m : masks) {
        // Must come before Rank: a mask of another size or with a bit above n could land on
        // another subset's byte or outside the vector.
        if ((m & ~all) != 0 || std::popcount(m) != k) continue;
        std::uint8_t& seen = marked[static_cast<std::size_t>(wheel_subsets::Rank(m))];
        // The count is only added to, so the caller starts it at zero.
        if (seen == 0 && distinct != nullptr) ++*distinct;
        seen = 1;
    }
    return marked;
}

}  // namespace

WheelCoverage MeasureWheelFigures(const WheelRows& wheel, int perCover, const FilteredDraws* filtered) {
    if (filtered == nullptr) return ComputeRowsCoverage(wheel, perCover);
    WheelCoverage figures;
    const Guarantee& g = wheel.guarantee;
    const int n = wheel.n;
    if (wheel.rowCount <= 0 || wheel.data == nullptr || !IsValidWheelSize(g, n)) return figures;

    // One byte per draw (k-subset) and per p-subset, by colex rank.
    std::int64_t draws = 0;
    const std::vector<std::uint8_t> passes = Marked(filtered->passing, n, g.k, &draws);
    if (draws == 0) return figures;
    std::vector<std::uint8_t> reached(static_cast<std::size_t>(wheel_subsets::Choose(n, g.p)));
    wheel_subsets::ForEachSubset(n, g.k, [&](Mask draw) {
        if (passes[static_cast<std::size_t>(wheel_subsets::Rank(draw))] == 0) return;
        wheel_subsets::ForEachSharing(draw, draw, g.p, g.p,
                                      [&](Mask s) { reached[static_cast<std::size_t>(wheel_subsets::Rank(s))] = 1; });
    });

    // The rows the filtered reduction kept, each once (marked 2 once counted).
    std::vector<std::uint8_t> kept = Marked(filtered->kept, n, g.k, nullptr);
    int keptRows = 0, fullMatches = 0;
    for (const Mask row : filtered->kept) {
        if ((row & ~wheel_subsets::FullMask(n)) != 0 || std::popcount(row) != g.k) continue;
        const auto rank = static_cast<std::size_t>(wheel_subsets::Rank(row));
        if (kept[rank] != 1) continue;
        kept[rank] = 2;
        ++keptRows;
        // Adds 1 only where the kept row is itself a passing draw, since passes holds 0 or 1.
        fullMatches += passes[rank];
        // A reached subset satisfied: marked 2, counted once.
        wheel_subsets::ForEachSatisfied(g, n, row, [&](Mask s) {
            std::uint8_t& mark = reached[static_cast<std::size_t>(wheel_subsets::Rank(s))];
            if (mark == 1) {
                mark = 2;
                ++figures.subsetsSatisfied;
            }
        });
    }
    figures.rowsUsed = keptRows;
    figures.subsetsTotal = std::count_if(reached.begin(), reached.end(), [](std::uint8_t m) { return m != 0; });
    figures.share = static_cast<double>(figures.subsetsSatisfied) / static_cast<double>(figures.subsetsTotal);
    // The early return on no passing draws keeps this divisor above zero.
    figures.fullMatchChance = static_cast<double>(fullMatches) / static_cast<double>(draws);
    return figures;
}

Mask DrawPositions(std::span<const int> chosenAscending, std::span<const int> drawn) {
    Mask mask = 0;
    for (const int number : drawn) {
        // The binary search needs ascending input. With 3, 8, 20 chosen and 8, 9 drawn, 8 sets bit
        // 1, while 9 lands on 20, differs and is dropped.
        const auto at = std::lower_bound(chosenAscending.begin(), chosenAscending.end(), number);
        if (at != chosenAscending.end() && *at == number) mask |= Mask{1} << (at - chosenAscending.begin());
    }
    return mask;
}

}  // namespace mirelk
