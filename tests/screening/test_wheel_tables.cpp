// Proof of the sixty wheel tables: every shape rule and every guarantee,
// checked exhaustively over all subsets, the greedy row order, and the
// coverage figures of their leading parts.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ostream>
#include <queue>
#include <string>
#include <vector>

#include "screening/wheel_check.h"
#include "screening/wheel_rule.h"
#include "screening/wheel_tables.h"

namespace mirelk {
namespace {

using Rows = std::vector<std::uint8_t>;  // six positions per row

constexpr WheelGuarantee kGuarantees[] = {WheelGuarantee::Hit6Keep5, WheelGuarantee::Hit5Keep5,
                                          WheelGuarantee::Hit5Keep4};

struct TableId {
    WheelGuarantee guarantee;
    int n;
};

void PrintTo(const TableId& id, std::ostream* os) {
    *os << "guarantee " << static_cast<int>(id.guarantee) << ", n = " << id.n;
}

std::vector<TableId> AllTables() {
    std::vector<TableId> ids;
    for (WheelGuarantee g : kGuarantees)
        for (int n = kWheelMinReds; n <= kWheelMaxReds; ++n) ids.push_back({g, n});
    return ids;
}

std::string TableName(const testing::TestParamInfo<TableId>& info) {
    const char* names[] = {"Hit6Keep5", "Hit5Keep5", "Hit5Keep4"};
    return std::string(names[static_cast<int>(info.param.guarantee)]) + "_n" + std::to_string(info.param.n);
}

// A row as a mask, computed here rather than with the library's helper.
std::uint32_t MaskOf(const std::uint8_t* row) {
    std::uint32_t mask = 0;
    for (int i = 0; i < 6; ++i) mask |= 1u << (row[i] - 1);
    return mask;
}

// The definition itself: walk every k-subset of 1..n and look for a row that
// shares at least `shared` positions with it. Independent of the bitmap count.
// Rows that are not six ascending positions within 1..n count for nothing.
long long BruteForceSatisfied(WheelGuarantee g, int n, const std::uint8_t* rows, int rowCount) {
    const int k = g == WheelGuarantee::Hit6Keep5 ? 6 : 5;
    const int shared = g == WheelGuarantee::Hit5Keep4 ? 4 : 5;
    std::vector<std::uint32_t> masks;
    for (int r = 0; r < rowCount; ++r) {
        const std::uint8_t* row = rows + 6 * r;
        if (row[0] >= 1 && row[5] <= n && std::is_sorted(row, row + 6) && std::adjacent_find(row, row + 6) == row + 6)
            masks.push_back(MaskOf(row));
    }
    long long satisfied = 0;
    std::vector<int> pick(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) pick[static_cast<std::size_t>(i)] = i;
    while (true) {
        std::uint32_t subset = 0;
        for (int p : pick) subset |= 1u << p;
        for (std::uint32_t row : masks)
            if (std::popcount(row & subset) >= shared) {
                ++satisfied;
                break;
            }
        int i = k - 1;
        while (i >= 0 && pick[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) break;
        ++pick[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
    }
    return satisfied;
}

// ---------------------------------------------------------------------------
// The compiled tables.

class CompiledTable : public testing::TestWithParam<TableId> {};

TEST_P(CompiledTable, KeepsShapeRulesAndGuaranteeOverEverySubset) {
    const auto [g, n] = GetParam();
    const WheelTable table = GetWheelTable(g, n);
    EXPECT_EQ(table.guarantee, g);
    EXPECT_EQ(table.n, n);
    ASSERT_EQ(table.rows, WheelRowCount(g, n));
    ASSERT_NE(table.data, nullptr);
    EXPECT_EQ(FindWheelShapeFault(table), "");
    // Exhaustive: one bit per subset of 1..n, every row marks what it satisfies.
    EXPECT_EQ(CountSatisfiedSubsets(g, n, table.data, table.rows), WheelSubsetTotal(g, n));
}

TEST_P(CompiledTable, RowsStandInGreedyOrder) {
    // After row 1 2 3 4 5 6 each row satisfies at least as many not yet
    // satisfied subsets as any later row would. Gains only fall as rows are
    // taken, so a later row's last computed gain bounds its present one.
    const auto [g, n] = GetParam();
    const WheelTable table = GetWheelTable(g, n);
    ASSERT_GT(table.rows, 0);
    const auto all = static_cast<wheel_rule::Mask>((1u << n) - 1);
    std::vector<bool> satisfied(static_cast<std::size_t>(WheelSubsetTotal(g, n)), false);
    const auto gain = [&](int r) {
        int count = 0;
        wheel_rule::ForEachSatisfiedSubset(g, all, MaskOf(table.data + 6 * r), [&](wheel_rule::Mask s) {
            if (!satisfied[static_cast<std::size_t>(wheel_rule::Rank(s))]) ++count;
        });
        return count;
    };
    const auto take = [&](int r) {
        wheel_rule::ForEachSatisfiedSubset(g, all, MaskOf(table.data + 6 * r), [&](wheel_rule::Mask s) {
            satisfied[static_cast<std::size_t>(wheel_rule::Rank(s))] = true;
        });
    };
    std::priority_queue<std::pair<int, int>> bounds;  // (gain bound, row)
    for (int r = 1; r < table.rows; ++r) bounds.push({gain(r), r});
    take(0);
    for (int r = 1; r < table.rows; ++r) {
        const int own = gain(r);
        while (!bounds.empty() && (bounds.top().first > own || bounds.top().second <= r)) {
            const int later = bounds.top().second;
            bounds.pop();
            if (later <= r) continue;  // taken already
            const int now = gain(later);
            ASSERT_LE(now, own) << "row " << later + 1 << " would satisfy " << now << " new subsets where row " << r + 1
                                << " satisfies " << own;
            bounds.push({now, later});
        }
        take(r);
    }
}

TEST_P(CompiledTable, CoverageFiguresFollowTheLeadingParts) {
    const auto [g, n] = GetParam();
    const WheelTable table = GetWheelTable(g, n);
    const long long total = WheelSubsetTotal(g, n);
    long long previous = total + 1;
    for (int rate = 0; rate < kCoverageRateCount; ++rate) {
        const WheelCoverage coverage = ComputeWheelCoverage(g, n, rate);
        EXPECT_EQ(coverage.rowsUsed, RowsUsed(table.rows, rate));
        EXPECT_EQ(coverage.subsetsTotal, total);
        EXPECT_EQ(coverage.subsetsSatisfied, CountSatisfiedSubsets(g, n, table.data, coverage.rowsUsed));
        EXPECT_DOUBLE_EQ(coverage.share, static_cast<double>(coverage.subsetsSatisfied) / static_cast<double>(total));
        EXPECT_DOUBLE_EQ(coverage.fullMatchChance,
                         static_cast<double>(coverage.rowsUsed) / static_cast<double>(wheel_rule::Binomial(n, 6)));
        EXPECT_LE(coverage.subsetsSatisfied, previous) << "rate " << rate;
        previous = coverage.subsetsSatisfied;
        if (g == WheelGuarantee::Hit5Keep5) {
            EXPECT_LE(coverage.subsetsSatisfied, 6LL * coverage.rowsUsed);
        }
    }
    EXPECT_DOUBLE_EQ(ComputeWheelCoverage(g, n, 0).share, 1.0);
}

INSTANTIATE_TEST_SUITE_P(All, CompiledTable, testing::ValuesIn(AllTables()), TableName);

TEST(CompiledTables, HoldAllRowsOfTheFixedCounts) {
    long long rows = 0;
    for (const TableId& id : AllTables()) rows += GetWheelTable(id.guarantee, id.n).rows;
    EXPECT_EQ(rows, 68174);
}

TEST(CompiledTables, BitmapCountAgreesWithTheDefinitionUpToSixteenReds) {
    // The bitmap count is what proves the large tables; here it meets a plain
    // walk over all subsets on every table up to n = 16 and on leading parts.
    for (const TableId& id : AllTables()) {
        if (id.n > 16) continue;
        const WheelTable table = GetWheelTable(id.guarantee, id.n);
        for (int used : {table.rows, (table.rows + 1) / 2, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "guarantee " << static_cast<int>(id.guarantee) << " n " << id.n << " rows " << used);
            EXPECT_EQ(CountSatisfiedSubsets(id.guarantee, id.n, table.data, used),
                      BruteForceSatisfied(id.guarantee, id.n, table.data, used));
        }
    }
}

TEST(CompiledTables, NoTableOutsideSixToTwentyFiveReds) {
    for (WheelGuarantee g : kGuarantees)
        for (int n : {-1, 0, 5, 26, 33}) {
            const WheelTable table = GetWheelTable(g, n);
            EXPECT_EQ(table.rows, 0);
            EXPECT_EQ(table.data, nullptr);
            EXPECT_EQ(WheelRowCount(g, n), 0);
            const WheelCoverage coverage = ComputeWheelCoverage(g, n, 1);
            EXPECT_EQ(coverage.rowsUsed, 0);
            EXPECT_EQ(coverage.subsetsTotal, 0);
            EXPECT_EQ(coverage.share, 0.0);
            EXPECT_EQ(coverage.fullMatchChance, 0.0);
        }
    EXPECT_EQ(GetWheelTable(static_cast<WheelGuarantee>(3), 10).rows, 0);
}

TEST(CompiledTables, FullMatchChanceOfHit6Keep5) {
    EXPECT_DOUBLE_EQ(ComputeWheelCoverage(WheelGuarantee::Hit6Keep5, 7, 0).fullMatchChance, 1.0 / 7.0);
    EXPECT_DOUBLE_EQ(ComputeWheelCoverage(WheelGuarantee::Hit6Keep5, 25, 0).fullMatchChance, 3910.0 / 177100.0);
    EXPECT_DOUBLE_EQ(ComputeWheelCoverage(WheelGuarantee::Hit6Keep5, 10, 5).fullMatchChance, 4.0 / 210.0);
}

// ---------------------------------------------------------------------------
// Rows used at a coverage rate.

TEST(RowsUsed, TakesTheLeadingPartOfTheFactor) {
    struct Case {
        int rows, perCover, used;
    };
    const Case cases[] = {
        {15, 0, 15},  {15, 1, 10},      {15, 5, 4},  // 中6保5 at n = 10
        {3, 5, 1},                                   // 中5保4 at n = 8: floor(0.69) + 1
        {1, 1, 1},    {1, 5, 1},                     // never more than the table
        {0, 0, 0},    {0, 3, 0},                     // no table, no rows
        {100, 4, 29},                                // 0.29 * 100 is 28.999... in double precision
        {100, 2, 46}, {11302, 1, 6782}, {3910, 5, 900},
        {50, -1, 50}, {50, 6, 50},  // an index outside 1..5 uses the whole table
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsUsed(c.rows, c.perCover), c.used) << c.rows << " rows at PerCover " << c.perCover;
}

TEST(RowsUsed, FactorsByPerCover) {
    const double factors[] = {1.0, 0.6, 0.45, 0.36, 0.29, 0.23};
    for (int i = 0; i < kCoverageRateCount; ++i) EXPECT_EQ(CoverageFactor(i), factors[i]);
    EXPECT_EQ(CoverageFactor(-1), 1.0);
    EXPECT_EQ(CoverageFactor(6), 1.0);
}

// ---------------------------------------------------------------------------
// The checks themselves, on small tables with known faults.

struct SmallTable {
    const char* name;
    WheelGuarantee guarantee;
    int n;
    Rows rows;
    long long satisfied;     // subsets the rows satisfy
    const char* shapeFault;  // a part of the fault text, or "" when the shape is sound
};

class CheckOfSmallTable : public testing::TestWithParam<SmallTable> {};

TEST_P(CheckOfSmallTable, FindsExactlyTheFault) {
    const SmallTable& c = GetParam();
    const int rowCount = static_cast<int>(c.rows.size() / 6);
    EXPECT_EQ(CountSatisfiedSubsets(c.guarantee, c.n, c.rows.data(), rowCount), c.satisfied);
    EXPECT_EQ(BruteForceSatisfied(c.guarantee, c.n, c.rows.data(), rowCount), c.satisfied);
    const std::string fault = FindWheelShapeFault({c.guarantee, c.n, rowCount, c.rows.data()});
    if (*c.shapeFault == '\0') {
        EXPECT_EQ(fault, "");
    } else {
        EXPECT_NE(fault.find(c.shapeFault), std::string::npos) << fault;
    }
}

// The three example tables, and copies of them with one fault each. 中5保5 at
// n = 7 uses every 6-set but 2..7; the 5-set 2..6 lies only in 1..6 and 2..7.
const SmallTable kSmallTables[] = {
    {"Hit6Keep5Example",
     WheelGuarantee::Hit6Keep5,
     8,
     {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 7, 8, 1, 2, 5, 6, 7, 8, 1, 3, 4, 5, 6, 7},
     28,
     ""},
    {"Hit5Keep5Example",
     WheelGuarantee::Hit5Keep5,
     7,
     {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7, 1, 2, 3, 4, 6, 7, 1, 2, 3, 5, 6, 7, 1, 2, 4, 5, 6, 7, 1, 3, 4, 5, 6, 7},
     21,
     ""},
    {"Hit5Keep4Example", WheelGuarantee::Hit5Keep4, 9, {1, 2, 3, 4, 5, 6, 1, 2, 3, 7, 8, 9, 4, 5, 6, 7, 8, 9}, 126, ""},
    {"FirstRowMissing",
     WheelGuarantee::Hit5Keep5,
     7,
     {1, 2, 3, 4, 5, 7, 1, 2, 3, 4, 6, 7, 1, 2, 3, 5, 6, 7, 1, 2, 4, 5, 6, 7, 1, 3, 4, 5, 6, 7},
     20,
     "5 rows instead of 6"},
    {"FirstRowNotOneToSix",
     WheelGuarantee::Hit5Keep5,
     7,
     {1, 2, 3, 4, 5, 7, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 6, 7, 1, 2, 3, 5, 6, 7, 1, 2, 4, 5, 6, 7, 1, 3, 4, 5, 6, 7},
     21,
     "first row"},
    {"RowTwice",
     WheelGuarantee::Hit5Keep4,
     9,
     {1, 2, 3, 4, 5, 6, 1, 2, 3, 7, 8, 9, 1, 2, 3, 7, 8, 9},
     93,
     "appears twice"},
    {"RowNotAscending",
     WheelGuarantee::Hit5Keep4,
     9,
     {1, 2, 3, 4, 5, 6, 1, 2, 3, 7, 8, 9, 4, 5, 6, 7, 9, 8},
     93,
     "not six ascending"},
    {"PositionAboveN",
     WheelGuarantee::Hit6Keep5,
     8,
     {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 7, 8, 1, 2, 5, 6, 7, 9, 1, 3, 4, 5, 6, 7},
     25,
     "within 1..8"},
    {"PositionZero",
     WheelGuarantee::Hit6Keep5,
     8,
     {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 7, 8, 0, 2, 5, 6, 7, 8, 1, 3, 4, 5, 6, 7},
     25,
     "not six ascending"},
};

INSTANTIATE_TEST_SUITE_P(Examples, CheckOfSmallTable, testing::ValuesIn(kSmallTables),
                         [](const testing::TestParamInfo<SmallTable>& param) { return std::string(param.param.name); });

TEST(CheckOfSmallTable, NullDataOrNoTableIsAFault) {
    EXPECT_NE(FindWheelShapeFault({WheelGuarantee::Hit6Keep5, 8, 4, nullptr}), "");
    EXPECT_NE(FindWheelShapeFault({WheelGuarantee::Hit6Keep5, 26, 0, nullptr}), "");
    EXPECT_EQ(CountSatisfiedSubsets(WheelGuarantee::Hit6Keep5, 8, nullptr, 4), 0);
}

}  // namespace
}  // namespace mirelk
