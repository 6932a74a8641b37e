#pragma once
// Subsets of up to 35 positions as 64-bit masks: the colex rank that lets one
// bit or slot per subset stand for "every subset of 1..n", and the
// enumerations the checker and the search share, so they cannot disagree on
// what a row satisfies.

#include <array>
#include <bit>
#include <cstdint>

#include "screening/wheel_guarantee.h"

namespace mirelk::wheel_subsets {

using Mask = std::uint64_t;

namespace detail {
inline constexpr auto kBinomials = [] {
    std::array<std::array<std::int64_t, kGuaranteeMaxSize + 1>, kWheelMaxPoints + 1> table{};
    for (int n = 0; n <= kWheelMaxPoints; ++n) {
        table[static_cast<std::size_t>(n)][0] = 1;
        for (int k = 1; k <= kGuaranteeMaxSize; ++k)
            table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                n == 0 ? 0
                       : table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                             table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
    }
    return table;
}();
}  // namespace detail

// C(n, k) for 0 <= n <= 35, 0 <= k <= 6; 0 outside.
constexpr std::int64_t Choose(int n, int k) {
    if (n < 0 || k < 0 || n > kWheelMaxPoints || k > kGuaranteeMaxSize) return 0;
    return detail::kBinomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

constexpr Mask FullMask(int n) { return n >= 64 ? ~Mask{0} : (Mask{1} << n) - 1; }

// Colex rank among the subsets of the same size: sum of C(bit_i, i + 1). The
// subsets of 0..n-1 of size k take exactly the ranks 0 .. C(n, k) - 1.
constexpr std::int64_t Rank(Mask subset) {
    std::int64_t rank = 0;
    std::size_t i = 1;
    while (subset != 0) {
        rank += detail::kBinomials[static_cast<std::size_t>(std::countr_zero(subset))][i];
        subset &= subset - 1;
        ++i;
    }
    return rank;
}

// Calls visit(mask) for every k-subset of 0..n-1 (1 <= k <= n <= 35) in rank order.
template <typename Visit>
void ForEachSubset(int n, int k, Visit&& visit) {
    Mask v = (Mask{1} << k) - 1;
    const Mask limit = Mask{1} << n;
    while (v < limit) {
        visit(v);
        const Mask t = v | (v - 1);
        v = (t + 1) | (((~t & (Mask{0} - ~t)) - 1) >> (std::countr_zero(v) + 1));
    }
}

namespace detail {
// The bits of `m`, lowest first.
struct Bits {
    std::array<std::uint8_t, 64> at{};
    int count = 0;
    explicit Bits(Mask m) {
        for (; m != 0; m &= m - 1)
            at[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(std::countr_zero(m));
    }
    Mask Deposit(Mask pick) const {
        Mask out = 0;
        for (; pick != 0; pick &= pick - 1) out |= Mask{1} << at[static_cast<std::size_t>(std::countr_zero(pick))];
        return out;
    }
};

// Every j-subset of the bits in `bits` (j = 0 gives the empty set once).
template <typename Visit>
void ForEachPick(const Bits& bits, int j, Visit&& visit) {
    if (j == 0) {
        visit(Mask{0});
        return;
    }
    if (j > bits.count) return;
    ForEachSubset(bits.count, j, [&](Mask pick) { visit(bits.Deposit(pick)); });
}
}  // namespace detail

// Calls visit(subset) for every `size`-subset of `all` sharing at least
// `minShared` positions with `base` (base within all).
template <typename Visit>
void ForEachSharing(Mask all, Mask base, int size, int minShared, Visit&& visit) {
    const detail::Bits inside(base & all), outside(all & ~base);
    const int most = inside.count < size ? inside.count : size;
    for (int j = minShared < 0 ? 0 : minShared; j <= most; ++j) {
        if (size - j > outside.count) continue;
        detail::ForEachPick(
            inside, j, [&](Mask in) { detail::ForEachPick(outside, size - j, [&](Mask out) { visit(in | out); }); });
    }
}

// Of one row (k positions) the p-subsets of the n positions it satisfies.
template <typename Visit>
void ForEachSatisfied(const Guarantee& g, int n, Mask row, Visit&& visit) {
    ForEachSharing(FullMask(n), row, g.p, g.t, visit);
}

// Of one p-subset the rows (k-subsets) that satisfy it.
template <typename Visit>
void ForEachSatisfying(const Guarantee& g, int n, Mask subset, Visit&& visit) {
    ForEachSharing(FullMask(n), subset, g.k, g.t, visit);
}

// How many p-subsets of n positions one row satisfies (the same for every row).
constexpr std::int64_t SatisfiedPerRow(const Guarantee& g, int n) {
    std::int64_t count = 0;
    for (int j = g.t; j <= g.k && j <= g.p; ++j) count += Choose(g.k, j) * Choose(n - g.k, g.p - j);
    return count;
}

}  // namespace mirelk::wheel_subsets
