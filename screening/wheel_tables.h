#pragma once
// The sixty covering tables ("wheels") of the reduction, their fixed sizes,
// the coverage rates and the coverage figures of a table's leading part.
//
// A table maps a compound of n chosen reds (6 <= n <= 25) to a fixed set of
// rows; each row is six positions 1..n into the ascending list of chosen reds.
// The rows are constant data written offline by tools/wheelgen; nothing is
// searched at run time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace mirelk {

// By the position of its item in the guarantee drop-down. The first three
// have the sixty fixed tables below; the others are generated tables shipped
// beside them (screening/wheel_catalogue.h), reached through ReductionTable.
enum class WheelGuarantee : int {
    Hit6Keep5 = 0,  // "中6保5": every 6 positions share at least 5 with some row
    Hit5Keep5 = 1,  // "中5保5": every 5 positions lie wholly inside some row
    Hit5Keep4 = 2,  // "中5保4": every 5 positions share at least 4 with some row
    Hit6Keep4 = 3,  // "中6保4": every 6 positions share at least 4 with some row
    Hit4Keep4 = 4,  // "中4保4": every 4 positions lie wholly inside some row
};
inline constexpr int kWheelGuaranteeCount = 3;  // the guarantees with fixed tables
inline constexpr int kWheelMinReds = 6, kWheelMaxReds = 25;
inline constexpr int kWheelRowWidth = 6;  // positions per row

struct WheelTable {
    WheelGuarantee guarantee;
    int n;
    int rows;
    // rows * 6 positions, 1-based, each row strictly ascending; the first row is
    // 1 2 3 4 5 6 and the rows stand in their fixed order.
    const std::uint8_t* data;
};

// The table of a guarantee for n chosen reds. For n outside 6..25 (or a value
// that is no guarantee) the table has rows == 0 and data == nullptr.
WheelTable GetWheelTable(WheelGuarantee g, int n);

// The fixed number of rows of each table (0 where there is no table).
constexpr int WheelRowCount(WheelGuarantee g, int n) {
    constexpr std::array<std::array<int, kWheelMaxReds - kWheelMinReds + 1>, kWheelGuaranteeCount> kRows{{
        {1, 1, 4, 9, 15, 29, 46, 79, 125, 190, 281, 402, 569, 783, 1073, 1428, 1876, 2429, 3107, 3910},
        {1, 6, 12, 34, 56, 110, 172, 306, 483, 726, 840, 1309, 1811, 2501, 3316, 4407, 5642, 7216, 9010, 11302},
        {1, 1, 3, 3, 7, 12, 15, 26, 37, 50, 65, 89, 113, 142, 182, 229, 289, 355, 429, 509},
    }};
    const int gi = static_cast<int>(g);
    if (gi < 0 || gi >= kWheelGuaranteeCount || n < kWheelMinReds || n > kWheelMaxReds) return 0;
    return kRows[static_cast<std::size_t>(gi)][static_cast<std::size_t>(n - kWheelMinReds)];
}

// The coverage rates, by the setting PerCover 0..5.
inline constexpr int kCoverageRateCount = 6;

// The factor of a coverage rate: 1.0, 0.6, 0.45, 0.36, 0.29, 0.23 for PerCover
// 0..5. An index outside 0..5 gives 1.0, the whole table.
constexpr double CoverageFactor(int perCover) {
    constexpr std::array<double, kCoverageRateCount> kFactors{1.0, 0.6, 0.45, 0.36, 0.29, 0.23};
    if (perCover < 0 || perCover >= kCoverageRateCount) return 1.0;
    return kFactors[static_cast<std::size_t>(perCover)];
}

// How many leading rows of a table of `rows` rows a coverage rate uses: all of
// them at PerCover 0 (or an index outside 1..5), otherwise floor(factor * rows) + 1
// with the product taken in double precision, never more than `rows`.
constexpr int RowsUsed(int rows, int perCover) {
    if (rows <= 0) return 0;
    if (perCover <= 0 || perCover >= kCoverageRateCount) return rows;
    const int used = static_cast<int>(CoverageFactor(perCover) * rows) + 1;
    return used < rows ? used : rows;
}

// What the leading part of a table used at a coverage rate achieves.
struct WheelCoverage {
    int rowsUsed = 0;
    // Subsets of the guarantee's size (6 for Hit6Keep5, else 5) of the positions
    // 1..n that some used row satisfies, out of all C(n, size) of them.
    long long subsetsSatisfied = 0;
    long long subsetsTotal = 0;
    double share = 0.0;  // subsetsSatisfied / subsetsTotal
    // rowsUsed / C(n, 6): the chance that a draw whose six reds all lie among the
    // n chosen is itself one of the used rows (a full 6-of-6 match). It is
    // defined alike for every guarantee; it is the figure shown for Hit6Keep5.
    double fullMatchChance = 0.0;
};

// Coverage figures of the table of (g, n) at a coverage rate. All zero where
// there is no table.
WheelCoverage ComputeWheelCoverage(WheelGuarantee g, int n, int perCover);

}  // namespace mirelk
