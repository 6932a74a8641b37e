#pragma once
// The rule of each guarantee stated over bit masks, and the ranking that lets
// one bit per subset stand for "every subset of 1..n". Shared by the table
// check, the coverage figures and the offline generator (tools/wheelgen), so
// the three can never disagree on what a row satisfies.
//
// Position p (1-based) is bit p - 1 of a mask.

#include <array>
#include <bit>
#include <cstdint>

#include "screening/wheel_tables.h"

namespace mirelk::wheel_rule {

using Mask = std::uint32_t;

// The subsets a guarantee speaks about: 6-subsets for Hit6Keep5, 5-subsets otherwise.
constexpr int SubsetSize(WheelGuarantee g) { return g == WheelGuarantee::Hit6Keep5 ? 6 : 5; }

// How many positions such a subset must share with one row.
constexpr int SharedMinimum(WheelGuarantee g) { return g == WheelGuarantee::Hit5Keep4 ? 4 : 5; }

inline constexpr int kMaxPoints = 32;

// C(n, k) for 0 <= n <= 32, 0 <= k <= 6; the largest value used is C(32, 6).
constexpr std::int64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
}

namespace detail {
inline constexpr auto kBinomials = [] {
    std::array<std::array<std::int32_t, 7>, kMaxPoints + 1> table{};
    for (int n = 0; n <= kMaxPoints; ++n)
        for (int k = 0; k <= 6; ++k)
            table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = static_cast<std::int32_t>(Binomial(n, k));
    return table;
}();
}  // namespace detail

// Colex rank of a subset of up to six positions among all subsets of its size:
// the sum of C(p_i, i + 1) over its bits p_0 < p_1 < ... . The subsets of
// 0..n-1 of size k take exactly the ranks 0 .. C(n, k) - 1, whatever n is.
constexpr std::int32_t Rank(Mask subset) {
    std::int32_t rank = 0;
    std::size_t i = 1;
    while (subset != 0) {
        const int bit = std::countr_zero(subset);
        rank += detail::kBinomials[static_cast<std::size_t>(bit)][i];
        subset &= subset - 1;
        ++i;
    }
    return rank;
}

// The mask of the positions of one table row; they must lie within 1..32
// (wheel_check.cpp validates rows before it builds masks).
constexpr Mask RowMask(const std::uint8_t* row) {
    Mask mask = 0;
    for (int i = 0; i < kWheelRowWidth; ++i) mask |= Mask{1} << (row[i] - 1);
    return mask;
}

// Calls visit(subset) once for every subset of the guarantee's size within the
// n-position universe `all` that shares at least the guarantee's minimum with
// the six-position `row`.
template <typename Visit>
constexpr void ForEachSatisfiedSubset(WheelGuarantee g, Mask all, Mask row, Visit&& visit) {
    const Mask outside = all & ~row;
    switch (g) {
        case WheelGuarantee::Hit6Keep5:
            // The row itself, and the row with one position swapped for an outside one.
            visit(row);
            for (Mask in = row; in != 0; in &= in - 1)
                for (Mask out = outside; out != 0; out &= out - 1) visit((row & ~(in & -in)) | (out & -out));
            return;
        case WheelGuarantee::Hit5Keep5:
            // The six 5-subsets of the row.
            for (Mask in = row; in != 0; in &= in - 1) visit(row & ~(in & -in));
            return;
        case WheelGuarantee::Hit5Keep4:
            // The six 5-subsets of the row, and every 4-subset of it with one outside position.
            for (Mask in = row; in != 0; in &= in - 1) visit(row & ~(in & -in));
            for (Mask first = row; first != 0; first &= first - 1)
                for (Mask second = first & (first - 1); second != 0; second &= second - 1) {
                    const Mask four = row & ~(first & -first) & ~(second & -second);
                    for (Mask out = outside; out != 0; out &= out - 1) visit(four | (out & -out));
                }
            return;
        case WheelGuarantee::Hit6Keep4:
        case WheelGuarantee::Hit4Keep4: return;  // no fixed tables: screening/wheel_subsets.h states every guarantee
    }
}

// Whether one row satisfies one subset under a guarantee.
constexpr bool Satisfies(WheelGuarantee g, Mask row, Mask subset) {
    return std::popcount(row & subset) >= SharedMinimum(g);
}

}  // namespace mirelk::wheel_rule
