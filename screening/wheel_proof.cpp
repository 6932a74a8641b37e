/*
 * Checks a wheel by exhaustion, setting one byte for each p-subset that a leading row satisfies
 * and counting the bytes as they are set. FindRowFault puts the first malformed row into words,
 * while ProveWheel passes over such rows without a report, so a caller who needs the reason asks
 * both. IsValidRow guards the masks in ProveWheel against shifts by a bad amount.
 */
#include "screening/wheel_proof.h"

#include <algorithm>

#include "screening/wheel_subsets.h"

namespace mirelk {

namespace {

using wheel_subsets::Mask;

// Strict ascent from at least 1 to at most n bounds every position between, and it also rules out
// repeats.
bool IsValidRow(const std::uint8_t* row, int k, int n) {
    if (row[0] < 1) return false;
    for (int i = 1; i < k; ++i)
        if (row[i] <= row[i - 1]) return false;
    return row[k - 1] <= n;
}

Mask RowMask(const std::uint8_t* row, int k) {
    Mask mask = 0;
    for (int i = 0; i < k; ++i) mask |= Mask{1} << (row[i] - 1);
    return mask;
}

}  // namespace

std::string FindRowFault(const Guarantee& g, int n, std::span<const std::uint8_t> rows) {
    if (!IsValidWheelSize(g, n)) return "no wheel exists for this guarantee and n";
    const auto k = static_cast<std::size_t>(g.k);
    if (rows.size() % k != 0) return "the rows do not hold " + std::to_string(g.k) + " positions each";
    for (std::size_t r = 0; r * k < rows.size(); ++r) {
        if (IsValidRow(rows.data() + r * k, g.k, n)) continue;
        // Appended piece by piece: GCC 12 raises false -Wrestrict alarms on literal + string chains.
        std::string text = "row ";
        text.append(std::to_string(r + 1)).append(" (");
        for (std::size_t i = 0; i < k; ++i) text.append(i ? " " : "").append(std::to_string(rows[r * k + i]));
        text.append(") is not ").append(std::to_string(g.k)).append(" ascending positions within 1..");
        return text.append(std::to_string(n));
    }
    return {};
}

WheelProof ProveWheel(const Guarantee& g, int n, std::span<const std::uint8_t> rows, int rowCount, int listedHoles) {
    WheelProof proof;
    if (!IsValidWheelSize(g, n)) return proof;
    proof.subsetsTotal = wheel_subsets::Choose(n, g.p);
    std::vector<std::uint8_t> satisfied(static_cast<std::size_t>(proof.subsetsTotal), 0);
    const auto k = static_cast<std::size_t>(g.k);
    // The division drops an incomplete last row: 13 positions at k = 6 count as 2 rows.
    const std::size_t available = rows.size() / k;
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    const std::size_t used = rowCount < 0 ? 0 : std::min(available, static_cast<std::size_t>(rowCount));
    for (std::size_t r = 0; r < used; ++r) {
        const std::uint8_t* row = rows.data() + r * k;
        if (!IsValidRow(row, g.k, n)) continue;
        wheel_subsets::ForEachSatisfied(g, n, RowMask(row, g.k), [&](Mask subset) {
            std::uint8_t& seen = satisfied[static_cast<std::size_t>(wheel_subsets::Rank(subset))];
            // Adds 1 the first time a subset is met and 0 afterwards.
            proof.subsetsSatisfied += seen ^ 1u;
            seen = 1;
        });
    }
    if (listedHoles > 0 && proof.holeCount() > 0) {
        std::int64_t rank = 0;
        wheel_subsets::ForEachSubset(n, g.p, [&](Mask subset) {
            // The counter stands in for Rank because subsets are visited in colex order. It must
            // stay first in this test, so that it advances on every visit, even once the list is
            // full.
            if (satisfied[static_cast<std::size_t>(rank++)] != 0 ||
                static_cast<int>(proof.firstHoles.size()) >= listedHoles)
                return;
            std::vector<int> hole;
            // Peels off the lowest bit each time, so mask 1011 in binary gives 1, 2, 4.
            for (; subset != 0; subset &= subset - 1) hole.push_back(std::countr_zero(subset) + 1);
            proof.firstHoles.push_back(std::move(hole));
        });
    }
    return proof;
}

}  // namespace mirelk
