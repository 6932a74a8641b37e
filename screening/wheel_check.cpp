/*
 * Checks wheel tables in two independent ways: by counting the number subsets that their rows
 * satisfy, and by testing the form of the rows themselves. Both validate a row before turning it
 * into a bit mask, and the masks then stand for rows and subsets. The count skips a malformed row,
 * while the shape check stops at it and describes it.
 */
#include "screening/wheel_check.h"

#include <algorithm>
#include <vector>

#include "screening/wheel_rule.h"

namespace mirelk {

namespace {

using wheel_rule::Mask;

bool InRange(int n) { return n >= kWheelMinReds && n <= kWheelMaxReds; }

bool IsGuarantee(WheelGuarantee g) {
    const int gi = static_cast<int>(g);
    return gi >= 0 && gi < kWheelGuaranteeCount;
}

// Six strictly ascending positions within 1..n.
bool IsValidRow(const std::uint8_t* row, int n) {
    if (row[0] < 1) return false;
    for (int i = 1; i < kWheelRowWidth; ++i)
        if (row[i] <= row[i - 1]) return false;
    // Strict ascent makes the two end checks enough to place all six positions within 1..n.
    return row[kWheelRowWidth - 1] <= n;
}

std::string RowText(const std::uint8_t* row) {
    std::string text;
    for (int i = 0; i < kWheelRowWidth; ++i) {
        if (i > 0) text += ' ';
        // to_string prints the number; appending the byte itself would add a character with that
        // code.
        text += std::to_string(row[i]);
    }
    return text;
}

}  // namespace

long long WheelSubsetTotal(WheelGuarantee g, int n) {
    if (!InRange(n) || !IsGuarantee(g)) return 0;
    return wheel_rule::Binomial(n, wheel_rule::SubsetSize(g));
}

long long CountSatisfiedSubsets(WheelGuarantee g, int n, const std::uint8_t* rows, int rowCount) {
    const long long total = WheelSubsetTotal(g, n);
    // A zero total also covers a bad n or guarantee, so the shift by n below stays in range.
    if (total == 0 || rows == nullptr || rowCount <= 0) return 0;
    std::vector<bool> satisfied(static_cast<std::size_t>(total), false);
    long long count = 0;
    const Mask all = (Mask{1} << n) - 1;
    for (int r = 0; r < rowCount; ++r) {
        const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(r) * kWheelRowWidth;
        if (!IsValidRow(row, n)) continue;
        wheel_rule::ForEachSatisfiedSubset(g, all, wheel_rule::RowMask(row), [&](Mask subset) {
            const auto bit = static_cast<std::size_t>(wheel_rule::Rank(subset));
            // Rows can satisfy the same subset, so only its first appearance counts; the rank has
            // to be below total to index the bits.
            if (!satisfied[bit]) {
                satisfied[bit] = true;
                ++count;
            }
        });
    }
    return count;
}

std::string FindWheelShapeFault(const WheelTable& table) {
    const int expected = WheelRowCount(table.guarantee, table.n);
    if (expected == 0) return "no table exists for this guarantee and n";
    if (table.rows != expected)
        return "has " + std::to_string(table.rows) + " rows instead of " + std::to_string(expected);
    if (table.data == nullptr) return "has no data";
    std::vector<Mask> masks;
    masks.reserve(static_cast<std::size_t>(table.rows));
    for (int r = 0; r < table.rows; ++r) {
        const std::uint8_t* row = table.data + static_cast<std::ptrdiff_t>(r) * kWheelRowWidth;
        if (!IsValidRow(row, table.n))
            return "row " + std::to_string(r + 1) + " (" + RowText(row) +
                   ") is not six ascending positions within 1.." + std::to_string(table.n);
        masks.push_back(wheel_rule::RowMask(row));
    }
    // This must come before the sort, which loses the row order. The list is not empty, as rows
    // equals a non-zero expected count. 0x3F has the six lowest bits set, for positions 1 to 6.
    if (masks.front() != 0x3Fu) return "the first row is " + RowText(table.data) + ", not 1 2 3 4 5 6";
    std::sort(masks.begin(), masks.end());
    // Sorting puts equal masks side by side. Valid rows ascend, so equal masks mean identical
    // rows.
    const auto repeat = std::adjacent_find(masks.begin(), masks.end());
    if (repeat != masks.end()) {
        // The sorted masks no longer tell which row they came from, so search the table again for
        // its text.
        for (int r = 0; r < table.rows; ++r) {
            const std::uint8_t* row = table.data + static_cast<std::ptrdiff_t>(r) * kWheelRowWidth;
            if (wheel_rule::RowMask(row) == *repeat) return "row " + RowText(row) + " appears twice";
        }
    }
    return {};
}

}  // namespace mirelk
