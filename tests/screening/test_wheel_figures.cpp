// The honest figures of a filtered wheel reduction against a brute-force
// count over every draw and every p-subset, for guarantees of both games.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "screening/wheel_figures.h"

namespace mirelk {
namespace {

using Mask = std::uint64_t;

// Extends partial with size more positions taken from from..n-1. Picking them in ascending order
// produces each subset exactly once.
void AllSubsets(int n, int size, int from, Mask partial, std::vector<Mask>& out) {
    if (size == 0) {
        out.push_back(partial);
        return;
    }
    // Stopping at n - size leaves enough higher positions to finish: with n = 5 and size = 3 the
    // first pick is at most 2, followed by 3 and 4.
    for (int q = from; q <= n - size; ++q) AllSubsets(n, size - 1, q + 1, partial | (Mask{1} << q), out);
}

std::vector<Mask> Subsets(int n, int size) {
    std::vector<Mask> out;
    AllSubsets(n, size, 0, 0, out);
    return out;
}

// A filter that keeps some draws and not others: the sum of positions is not a multiple of 3.
bool Passes(Mask draw) {
    // Each pass clears the lowest set bit and adds its one-based position. Positions 1 to 5 sum to
    // 15 and are rejected; 1, 2, 3, 4, 6 sum to 16 and pass.
    int sum = 0;
    for (Mask m = draw; m != 0; m &= m - 1) sum += std::countr_zero(m) + 1;
    return sum % 3 != 0;
}

struct Case {
    Guarantee g;
    int n;
    int perCover;
};

TEST(WheelFigures, FilteredFiguresEqualABruteForceCountAndAFilterKeepingAllChangesNothing) {
    for (const Case& c : {Case{{5, 4, 3}, 9, 0}, Case{{5, 5, 4}, 10, 2}, Case{{6, 5, 4}, 10, 1}, Case{{6, 6, 5}, 9, 0},
                          Case{{6, 6, 4}, 11, 3}}) {
        SCOPED_TRACE(GuaranteeName(c.g) + " n=" + std::to_string(c.n));
        const WheelRows wheel = FindShippedWheel(c.g, c.n);
        ASSERT_GT(wheel.rowCount, 0);
        const int used = RowsUsed(wheel.rowCount, c.perCover);
        std::vector<Mask> kept;
        for (int r = 0; r < used; ++r) {
            Mask row = 0;
            // Rows lie end to end, k one-based positions each, so position 1 becomes bit 0.
            for (int i = 0; i < c.g.k; ++i) row |= Mask{1} << (wheel.data[r * c.g.k + i] - 1);
            if (Passes(row)) kept.push_back(row);
        }
        std::vector<Mask> passing, everyDraw = Subsets(c.n, c.g.k);
        for (const Mask d : everyDraw)
            if (Passes(d)) passing.push_back(d);
        // A p-subset counts as reached only if some passing draw contains it whole, and as
        // satisfied if a kept row also shares at least t positions with it. For {5, 4, 3} that
        // means three of the four.
        long long reached = 0, satisfied = 0;
        for (const Mask s : Subsets(c.n, c.g.p)) {
            bool in = false, hit = false;
            for (const Mask d : passing) in = in || (d & s) == s;
            for (const Mask row : kept) hit = hit || std::popcount(row & s) >= c.g.t;
            reached += in;
            satisfied += in && hit;
        }
        std::vector<Mask> twice = passing;  // repeats (a draw with several blues) count once
        twice.insert(twice.end(), passing.begin(), passing.end());
        // Counting the repeats would double the number of draws and halve fullMatchChance.
        const WheelCoverage f = MeasureWheelFigures(wheel, c.perCover, twice);
        EXPECT_EQ(f.subsetsTotal, reached);
        EXPECT_EQ(f.subsetsSatisfied, satisfied);
        EXPECT_LT(f.subsetsSatisfied, f.subsetsTotal);  // the filter takes rows the guarantee needs
        EXPECT_EQ(f.rowsUsed, static_cast<int>(kept.size()));
        // Kept rows are themselves passing draws, so the chance is their share of the distinct
        // passing draws.
        EXPECT_DOUBLE_EQ(f.fullMatchChance, static_cast<double>(kept.size()) / static_cast<double>(passing.size()));

        const WheelCoverage whole = MeasureWheelFigures(wheel, c.perCover);
        const WheelCoverage allPass = MeasureWheelFigures(wheel, c.perCover, everyDraw);
        EXPECT_EQ(allPass.subsetsTotal, whole.subsetsTotal);
        EXPECT_EQ(allPass.subsetsSatisfied, whole.subsetsSatisfied);
        EXPECT_EQ(allPass.rowsUsed, whole.rowsUsed);
        EXPECT_DOUBLE_EQ(allPass.fullMatchChance, whole.fullMatchChance);
    }
}

TEST(WheelFigures, DrawPositionsCountOnlyTheChosenNumbers) {
    const std::vector<int> chosen{3, 8, 12, 20, 31};
    const std::vector<int> drawn{8, 9, 31, 2, 20};
    // Bit i stands for chosen[i]: 8, 20 and 31 set bits 1, 3 and 4, whatever the drawn order,
    // while 9 and 2 set none.
    EXPECT_EQ(DrawPositions(chosen, drawn), Mask{0b11010});
}

}  // namespace
}  // namespace mirelk
