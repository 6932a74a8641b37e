// Guarantees as data: the shipped generated tables proved, the generator's
// output proved for random guarantees, the checker against a brute-force
// count, the lower bounds, wheel files, the reductions of both games with
// the new guarantees, and their figures over the draws that pass a filter. The sixty fixed tables stay byte for byte as
// they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <vector>

#include "core/game_ticket.h"
#include "engine_helpers.h"
#include "screening/dlt_wheel_reduction.h"
#include "screening/wheel_bounds.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_figures.h"
#include "screening/wheel_file.h"
#include "screening/wheel_proof.h"
#include "screening/wheel_search.h"
#include "screening/wheel_subsets.h"
#include "screening/wheel_tables.h"

namespace mirelk {
namespace {

using Mask = std::uint64_t;

// Every size-subset of 0..n-1, by plain recursion (not the library's enumeration).
void AllSubsets(int n, int size, int from, Mask partial, std::vector<Mask>& out) {
    if (size == 0) {
        out.push_back(partial);
        return;
    }
    for (int q = from; q <= n - size; ++q) AllSubsets(n, size - 1, q + 1, partial | (Mask{1} << q), out);
}

std::vector<Mask> RowMasks(const std::vector<std::uint8_t>& rows, int k) {
    std::vector<Mask> masks;
    for (std::size_t r = 0; r + static_cast<std::size_t>(k) <= rows.size(); r += static_cast<std::size_t>(k)) {
        Mask m = 0;
        for (int i = 0; i < k; ++i) m |= Mask{1} << (rows[r + static_cast<std::size_t>(i)] - 1);
        masks.push_back(m);
    }
    return masks;
}

// The holes by brute force: every p-subset against every row, in colex order.
std::vector<Mask> BruteForceHoles(const Guarantee& g, int n, const std::vector<std::uint8_t>& rows) {
    std::vector<Mask> subsets;
    AllSubsets(n, g.p, 0, 0, subsets);
    std::sort(subsets.begin(), subsets.end(),
              [](Mask a, Mask b) { return wheel_subsets::Rank(a) < wheel_subsets::Rank(b); });
    const std::vector<Mask> masks = RowMasks(rows, g.k);
    std::vector<Mask> holes;
    for (Mask s : subsets)
        if (std::none_of(masks.begin(), masks.end(), [&](Mask m) { return std::popcount(m & s) >= g.t; }))
            holes.push_back(s);
    return holes;
}

std::vector<std::uint8_t> RowsOf(const WheelRows& wheel) {
    return {wheel.data, wheel.data + static_cast<std::ptrdiff_t>(wheel.rowCount) * wheel.guarantee.k};
}

TEST(WheelGuarantees, TheSixtyFixedTablesAreUnchangedByteForByte) {
    // FNV-1a over the sixty tables' positions, guarantee then n order, as first shipped.
    std::uint64_t hash = 1469598103934665603ull;
    long long rows = 0;
    for (int g = 0; g < kWheelGuaranteeCount; ++g)
        for (int n = kWheelMinReds; n <= kWheelMaxReds; ++n) {
            const WheelTable table = GetWheelTable(static_cast<WheelGuarantee>(g), n);
            rows += table.rows;
            for (int i = 0; i < table.rows * kWheelRowWidth; ++i) {
                hash ^= table.data[i];
                hash *= 1099511628211ull;
            }
            // The catalogue hands out the very same rows.
            const WheelRows same = FindShippedWheel(SsqGuarantee(static_cast<WheelGuarantee>(g)), n);
            EXPECT_EQ(same.data, table.data);
            EXPECT_EQ(same.rowCount, table.rows);
        }
    EXPECT_EQ(rows, 68'174);
    EXPECT_EQ(hash, 0x195e8a7d7901b1d3ull);
}

TEST(WheelGuarantees, EveryShippedGeneratedTableIsProvedAndInGreedyOrder) {
    std::set<std::tuple<int, int, int, int>> seen;
    for (const WheelRows& wheel : GeneratedShippedWheels()) {
        const Guarantee& g = wheel.guarantee;
        SCOPED_TRACE(GuaranteeName(g) + " k=" + std::to_string(g.k) + " n=" + std::to_string(wheel.n));
        const std::vector<std::uint8_t> rows = RowsOf(wheel);
        ASSERT_EQ(FindRowFault(g, wheel.n, rows), "");
        const WheelProof proof = ProveWheel(g, wheel.n, rows, wheel.rowCount);
        EXPECT_TRUE(proof.holds()) << proof.holeCount() << " holes";
        EXPECT_EQ(proof.subsetsTotal, wheel_subsets::Choose(wheel.n, g.p));
        EXPECT_GE(wheel.rowCount, LowerBoundOf(g, wheel.n).rows);
        std::vector<Mask> masks = RowMasks(rows, g.k);
        EXPECT_EQ(masks.front(), (Mask{1} << g.k) - 1) << "the first row is 1..k";
        std::sort(masks.begin(), masks.end());
        EXPECT_EQ(std::adjacent_find(masks.begin(), masks.end()), masks.end()) << "a row twice";
        EXPECT_EQ(ArrangeInGreedyOrder(g, wheel.n, rows), rows) << "not in greedy order";
        seen.insert({g.k, g.p, g.t, wheel.n});
    }
    // Every guarantee offered beyond the fixed tables, for n = k + 1 .. 20.
    for (GameId game : {GameId::Ssq, GameId::Dlt})
        for (const Guarantee& g : OfferedGuarantees(game)) {
            if (game == GameId::Ssq && (g == Guarantee{6, 6, 5} || g == Guarantee{6, 5, 5} || g == Guarantee{6, 5, 4}))
                continue;
            EXPECT_EQ(g.k, WheelRowSize(game));
            for (int n = g.k + 1; n <= 20; ++n)
                EXPECT_TRUE(seen.contains({g.k, g.p, g.t, n})) << GuaranteeName(g) << " n=" << n;
        }
}

TEST(WheelGuarantees, ShippedSizesReachTheQualityMarks) {
    EXPECT_EQ(FindShippedWheel({5, 4, 4}, 12).rowCount, 113);  // the Schönheim bound itself
    EXPECT_LE(FindShippedWheel({5, 5, 4}, 12).rowCount, 35);
    EXPECT_LE(FindShippedWheel({5, 3, 3}, 14).rowCount, 43);
    EXPECT_EQ(LowerBoundOf({5, 4, 4}, 12).rows, 113);
}

TEST(WheelGuarantees, LowerBounds) {
    struct Case {
        Guarantee g;
        int n;
        std::int64_t rows;
        std::string_view name;
    };
    const Case cases[] = {
        {{5, 4, 4}, 12, 113, "Schönheim 界"},  // C(12,5,4): 12/5 (11/4 (10/3 (9/2)))
        {{5, 3, 3}, 14, 37, "Schönheim 界"},
        {{6, 5, 5}, 16, 728, "Schönheim 界"},  // 16/6 (15/5 (14/4 (13/3 (12/2)))); the fixed table has 840
        {{6, 6, 6}, 9, 84, "Schönheim 界"},    // every 6-subset a row of its own
        {{5, 5, 4}, 12, 22, "计数界"},         // C(12,5) = 792 over 1 + 5 * 7 = 36
        // The largest over n' = 6..10 of C(n', 6) / (1 + 6 (n' - 6)): 1, 1, 3, 5, 9.
        {{6, 6, 5}, 10, 9, "计数界"},
        // Turán: T(4) = 1 and T(m) >= ceil(m T(m - 1) / (m - 3)) give T(12) >= 72
        // 3-subsets, each row holding C(5, 3) = 10 of them; the counting bound is 7.
        {{5, 4, 3}, 12, 8, "Turán 界"},
        {{6, 6, 4}, 20, 30, "Turán 界"},  // T(20) >= 448 4-subsets over C(6, 4) = 15; counting: 27
    };
    for (const Case& c : cases) {
        const WheelLowerBound bound = LowerBoundOf(c.g, c.n);
        EXPECT_EQ(bound.rows, c.rows) << GuaranteeName(c.g) << " n=" << c.n;
        EXPECT_EQ(bound.name, c.name);
    }
    // The fixed tables never beat the bounds.
    for (int g = 0; g < kWheelGuaranteeCount; ++g)
        for (int n = kWheelMinReds; n <= kWheelMaxReds; ++n)
            EXPECT_GE(WheelRowCount(static_cast<WheelGuarantee>(g), n),
                      LowerBoundOf(SsqGuarantee(static_cast<WheelGuarantee>(g)), n).rows);
    EXPECT_EQ(LowerBoundOf({5, 4, 4}, 4).rows, 0);   // n below k: no wheel
    EXPECT_EQ(LowerBoundOf({5, 7, 4}, 12).rows, 0);  // p above 6: no guarantee
}

// A small deterministic generator of the random cases.
struct CaseRng {
    std::uint64_t state;
    int Below(int bound) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(bound));
    }
};

TEST(WheelGuarantees, GeneratedWheelsHoldForRandomGuarantees) {
    CaseRng rng{20270103};
    for (int round = 0; round < 40; ++round) {
        Guarantee g;
        g.k = 2 + rng.Below(5);                                                 // 2..6
        g.p = 1 + rng.Below(6);                                                 // 1..6
        g.t = 1 + rng.Below(std::min(g.p, g.k));                                // 1..min(p, k)
        const int n = std::max(g.k, g.p) + rng.Below(13 - std::max(g.k, g.p));  // up to 12
        ASSERT_TRUE(IsValidWheelSize(g, n));
        SCOPED_TRACE("k=" + std::to_string(g.k) + " " + GuaranteeName(g) + " n=" + std::to_string(n));
        WheelSearchOptions options;
        options.seconds = round % 2 == 0 ? 0.0 : 0.02;  // greedy alone, or a short search
        options.seed = static_cast<std::uint64_t>(round);
        const auto wheel = GenerateWheel(g, n, options);
        ASSERT_TRUE(wheel);
        ASSERT_EQ(wheel->rows.size(), static_cast<std::size_t>(wheel->rowCount * g.k));
        EXPECT_TRUE(BruteForceHoles(g, n, wheel->rows).empty());
        EXPECT_GE(wheel->rowCount, wheel->lowerBound);
        EXPECT_EQ(wheel->reachedBound, wheel->rowCount == wheel->lowerBound);
        EXPECT_EQ(RowMasks(wheel->rows, g.k).front(), (Mask{1} << g.k) - 1);
    }
}

TEST(WheelGuarantees, AGenerateStopsWhenCancelledAndReachesTightBounds) {
    WheelSearchOptions cancelled;
    cancelled.cancelled = [] { return true; };
    // A cancel during the greedy start (C(20, 6) candidates) gives no wheel.
    EXPECT_FALSE(GenerateWheel({6, 6, 4}, 20, cancelled));
    EXPECT_FALSE(GenerateWheel({5, 4, 4}, 4, {}));  // n below k
    // The search stops at the bound, long before its time.
    WheelSearchOptions options;
    options.seconds = 600;
    const auto wheel = GenerateWheel({5, 4, 4}, 12, options);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->rowCount, 113);
    EXPECT_TRUE(wheel->reachedBound);
}

TEST(WheelGuarantees, TheCheckerCountsTheHolesABruteForceCounts) {
    CaseRng rng{41};
    for (const WheelRows& wheel : GeneratedShippedWheels()) {
        if (wheel.n > 14 || wheel.rowCount < 4) continue;
        // Drop a random third of the rows: a wheel with holes.
        std::vector<std::uint8_t> rows;
        const std::vector<std::uint8_t> all = RowsOf(wheel);
        const auto k = static_cast<std::size_t>(wheel.guarantee.k);
        for (std::size_t r = 0; r < all.size(); r += k)
            if (rng.Below(3) != 0)
                rows.insert(rows.end(), all.begin() + static_cast<std::ptrdiff_t>(r),
                            all.begin() + static_cast<std::ptrdiff_t>(r + k));
        const std::vector<Mask> holes = BruteForceHoles(wheel.guarantee, wheel.n, rows);
        const WheelProof proof = ProveWheel(wheel.guarantee, wheel.n, rows, static_cast<int>(rows.size() / k), 5);
        SCOPED_TRACE(GuaranteeName(wheel.guarantee) + " n=" + std::to_string(wheel.n));
        EXPECT_EQ(proof.holeCount(), static_cast<std::int64_t>(holes.size()));
        EXPECT_EQ(proof.holds(), holes.empty());
        ASSERT_EQ(proof.firstHoles.size(), std::min<std::size_t>(5, holes.size()));
        for (std::size_t i = 0; i < proof.firstHoles.size(); ++i) {
            Mask listed = 0;
            for (int p : proof.firstHoles[i]) listed |= Mask{1} << (p - 1);
            EXPECT_EQ(listed, holes[i]);
        }
    }
}

TEST(WheelGuarantees, WheelFilesRefuseMalformedRowsByLine) {
    const std::string text =
        "# a wheel\n"
        "1 2 3 4 5\n"
        "\n"
        "1,2,3,4,x\n"
        "1 2 3 4\n"
        "1 2 3 3 5\r\n"
        "1 2 3 4 36\n"
        "6 7 8 9 10\n";
    const WheelFileRows read = ReadWheelText(text, 10, 5, 0);
    ASSERT_EQ(read.faults.size(), 4u);
    EXPECT_EQ(read.faults[0].rfind("第 4 行：", 0), 0u) << read.faults[0];
    EXPECT_EQ(read.faults[1].rfind("第 5 行：有 4 个号码，应为 5 个", 0), 0u) << read.faults[1];
    EXPECT_EQ(read.faults[2], "第 6 行：号码重复");
    EXPECT_EQ(read.faults[3], "第 7 行：36 不在 1 至 35 之内");

    // Numbers, not positions: the distinct numbers ascending are positions 1..m.
    const WheelFileRows numbers = ReadWheelText("03 09 12 20 33\r\n9,12,20,27,33\n", 7, 0, 35);
    ASSERT_TRUE(numbers.faults.empty());
    EXPECT_TRUE(numbers.numbers);
    EXPECT_EQ(numbers.k, 5);
    EXPECT_EQ(numbers.numberAt, (std::vector<int>{3, 9, 12, 20, 27, 33}));
    EXPECT_EQ(numbers.rows, (std::vector<std::uint8_t>{1, 2, 3, 4, 6, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(ReadWheelText("1 2 3 4 5\n6 7 8 9 10\n", 6, 0, 35).faults.empty());  // 10 numbers, n = 6
    EXPECT_FALSE(ReadWheelText("# nothing\n", 6, 0, 35).faults.empty());

    // A generated wheel's text reads back as its rows.
    const WheelRows wheel = FindShippedWheel({5, 4, 4}, 9);
    const std::vector<std::uint8_t> rows = RowsOf(wheel);
    const WheelFileRows back = ReadWheelText(WheelText(wheel.guarantee, 9, rows, "note"), 9, 5, 0);
    EXPECT_TRUE(back.faults.empty());
    EXPECT_FALSE(back.numbers);
    EXPECT_EQ(back.rows, rows);
}

TEST(WheelGuarantees, SsqReductionOffersTheNewGuarantees) {
    for (const WheelGuarantee g : {WheelGuarantee::Hit6Keep4, WheelGuarantee::Hit4Keep4}) {
        ScreeningEngine engine(7);
        engine.SetGuarantee(g);
        test::SelectRedRange(engine, 3, 14);  // 12 reds
        test::SelectBlues(engine, {5});
        const Guarantee guarantee = SsqGuarantee(g);
        const WheelRows wheel = FindShippedWheel(guarantee, 12);
        ASSERT_GT(wheel.rowCount, 0);
        ASSERT_EQ(engine.reducedCount(), wheel.rowCount);
        // Every p of the 12 reds share t with some ticket.
        std::vector<std::uint8_t> rows;
        for (const Ticket& t : engine.lists().reduction.tickets())
            for (auto red : t.reds) rows.push_back(static_cast<std::uint8_t>(red - 2));
        EXPECT_TRUE(BruteForceHoles(guarantee, 12, rows).empty()) << static_cast<int>(g);
        EXPECT_NE(engine.CoverageTipText(), "");
    }
    EXPECT_EQ(ReductionTable(WheelGuarantee::Hit4Keep4, 21).rows, 0);  // beyond the shipped n
    EXPECT_EQ(ReductionTable(static_cast<WheelGuarantee>(kGuaranteeChoices), 10).rows, 0);
    EXPECT_EQ(ReductionCoverage(WheelGuarantee::Hit4Keep4, 10, 0).share, 1.0);
}

TEST(WheelGuarantees, AnOfferedWheelIsTakenWhereNoSmallerTableIs) {
    const Guarantee g{6, 4, 4};
    EXPECT_EQ(ReductionTable(WheelGuarantee::Hit4Keep4, 23).rows, 0);
    WheelSearchOptions options;
    options.seconds = 0;
    const auto wheel = GenerateWheel(g, 23, options);
    ASSERT_TRUE(wheel);
    OfferGeneratedWheel(g, 23, wheel->rows);
    const WheelTable table = ReductionTable(WheelGuarantee::Hit4Keep4, 23);
    ASSERT_EQ(table.rows, wheel->rowCount);
    EXPECT_TRUE(std::equal(wheel->rows.begin(), wheel->rows.end(), table.data));
    // A larger wheel does not replace it; a shipped table smaller than an offered one stays.
    std::vector<std::uint8_t> larger = wheel->rows;
    larger.insert(larger.end(), {1, 2, 3, 4, 5, 7});
    OfferGeneratedWheel(g, 23, larger);
    EXPECT_EQ(ReductionTable(WheelGuarantee::Hit4Keep4, 23).rows, wheel->rowCount);
    const WheelRows shipped = FindShippedWheel(g, 12);
    std::vector<std::uint8_t> padded(shipped.data, shipped.data + shipped.rowCount * 6);
    padded.insert(padded.end(), {1, 2, 3, 4, 5, 7});
    OfferGeneratedWheel(g, 12, padded);
    EXPECT_EQ(ReductionTable(WheelGuarantee::Hit4Keep4, 12).data, shipped.data);
    // The fixed tables are never replaced.
    OfferGeneratedWheel({6, 6, 5}, 30, wheel->rows);
    EXPECT_EQ(FindReductionWheel({6, 6, 5}, 30).rowCount, 0);
}

TEST(WheelGuarantees, DltReductionKeepsTheFrontGuaranteeWithEveryBackPair) {
    DltFrontStates front{};
    DltBackStates back{};
    front.fill(BallState::Unselected);
    back.fill(BallState::Unselected);
    for (int n : {2, 5, 8, 11, 14, 17, 20, 23, 26, 29}) front[static_cast<std::size_t>(n - 1)] = BallState::Selected;
    front[34] = BallState::Banker;  // 35, a banker counted as an ordinary front number
    for (int n : {3, 7, 12}) back[static_cast<std::size_t>(n - 1)] = BallState::Selected;
    const DltCompound compound = MakeDltCompound(front, back);
    ASSERT_EQ(DltWheelFrontCount(compound), 11);
    const std::vector<int> numbers{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 35};
    for (const Guarantee& g : OfferedGuarantees(GameId::Dlt)) {
        SCOPED_TRACE(GuaranteeName(g));
        const WheelRows wheel = FindShippedWheel(g, 11);
        TicketStore list(wheel.rowCount * 3);
        ASSERT_EQ(ReduceDltWithWheel(compound, g, 0, list), wheel.rowCount * 3);
        std::vector<std::uint8_t> rows;
        for (int i = 0; i < list.length(); ++i) {
            const Ticket& t = list.data()[i];
            const FrontNumbers<DltShape> f = FrontOf<DltShape>(t);
            EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
            const BackNumbers<DltShape> b = BackOf<DltShape>(t);
            constexpr std::array<std::array<int, 2>, 3> kPairs{{{3, 7}, {3, 12}, {7, 12}}};
            EXPECT_EQ(b[0], kPairs[static_cast<std::size_t>(i % 3)][0]);
            EXPECT_EQ(b[1], kPairs[static_cast<std::size_t>(i % 3)][1]);
            if (i % 3 != 0) continue;
            for (auto number : f)
                rows.push_back(
                    static_cast<std::uint8_t>(std::find(numbers.begin(), numbers.end(), number) - numbers.begin() + 1));
        }
        EXPECT_TRUE(BruteForceHoles(g, 11, rows).empty());
        // A coverage rate takes the leading rows.
        ASSERT_EQ(ReduceDltWithWheel(compound, g, 5, list), RowsUsed(wheel.rowCount, 5) * 3);
    }
    // No shipped wheel for 25 front numbers: nothing is written.
    for (int n = 1; n <= 25; ++n) front[static_cast<std::size_t>(n - 1)] = BallState::Selected;
    TicketStore list(1000);
    EXPECT_EQ(ReduceDltWithWheel(MakeDltCompound(front, back), {5, 4, 4}, 0, list), 0);
    EXPECT_EQ(list.length(), 0);
}

// A filter that keeps some draws and not others: the sum of positions is not a multiple of 3.
bool Passes(Mask draw) {
    int sum = 0;
    for (Mask m = draw; m != 0; m &= m - 1) sum += std::countr_zero(m) + 1;
    return sum % 3 != 0;
}

struct FiguresCase {
    Guarantee g;
    int n;
    int perCover;
};

TEST(WheelGuarantees, FilteredFiguresEqualABruteForceCountAndAFilterKeepingAllChangesNothing) {
    for (const FiguresCase& c :
         {FiguresCase{{5, 4, 3}, 9, 0}, FiguresCase{{5, 5, 4}, 10, 2}, FiguresCase{{6, 5, 4}, 10, 1},
          FiguresCase{{6, 6, 5}, 9, 0}, FiguresCase{{6, 6, 4}, 11, 3}}) {
        SCOPED_TRACE(GuaranteeName(c.g) + " n=" + std::to_string(c.n));
        const WheelRows wheel = FindShippedWheel(c.g, c.n);
        ASSERT_GT(wheel.rowCount, 0);
        const int used = RowsUsed(wheel.rowCount, c.perCover);
        const std::vector<Mask> rows = RowMasks(RowsOf(wheel), c.g.k);
        // The filtered reduction keeps passing rows only, and not all of them: a
        // row with one blue may lose it where its reds pass with another.
        std::vector<Mask> kept;
        for (int r = 0; r < used; ++r)
            if (Passes(rows[static_cast<std::size_t>(r)]) && r % 3 != 2)
                kept.push_back(rows[static_cast<std::size_t>(r)]);
        std::vector<Mask> passing, everyDraw, pSubsets;
        AllSubsets(c.n, c.g.k, 0, 0, everyDraw);
        AllSubsets(c.n, c.g.p, 0, 0, pSubsets);
        for (const Mask d : everyDraw)
            if (Passes(d)) passing.push_back(d);
        long long reached = 0, satisfied = 0;
        for (const Mask s : pSubsets) {
            bool in = false, hit = false;
            for (const Mask d : passing) in = in || (d & s) == s;
            for (const Mask row : kept) hit = hit || std::popcount(row & s) >= c.g.t;
            reached += in;
            satisfied += in && hit;
        }
        std::vector<Mask> twice = passing;  // repeats (a draw with several blues) count once
        twice.insert(twice.end(), passing.begin(), passing.end());
        const FilteredDraws filtered{twice, kept};
        const WheelCoverage f = MeasureWheelFigures(wheel, c.perCover, &filtered);
        EXPECT_EQ(f.subsetsTotal, reached);
        EXPECT_EQ(f.subsetsSatisfied, satisfied);
        EXPECT_LT(f.subsetsSatisfied, f.subsetsTotal);  // the filter takes rows the guarantee needs
        EXPECT_EQ(f.rowsUsed, static_cast<int>(kept.size()));
        EXPECT_DOUBLE_EQ(f.fullMatchChance, static_cast<double>(kept.size()) / static_cast<double>(passing.size()));

        const WheelCoverage whole = MeasureWheelFigures(wheel, c.perCover);
        const std::vector<Mask> usedRows(rows.begin(), rows.begin() + used);
        const FilteredDraws keepsAll{everyDraw, usedRows};
        const WheelCoverage allPass = MeasureWheelFigures(wheel, c.perCover, &keepsAll);
        EXPECT_EQ(allPass.subsetsTotal, whole.subsetsTotal);
        EXPECT_EQ(allPass.subsetsSatisfied, whole.subsetsSatisfied);
        EXPECT_EQ(allPass.rowsUsed, whole.rowsUsed);
        EXPECT_DOUBLE_EQ(allPass.fullMatchChance, whole.fullMatchChance);
        // A shuffled reduction (positions relabelled: q -> q + 1 mod n) keeps the same figures.
        std::vector<Mask> shuffled;
        for (const Mask row : usedRows) shuffled.push_back(((row << 1) | (row >> (c.n - 1))) & ((Mask{1} << c.n) - 1));
        const FilteredDraws shuffledAll{everyDraw, shuffled};
        EXPECT_EQ(MeasureWheelFigures(wheel, c.perCover, &shuffledAll).subsetsSatisfied, whole.subsetsSatisfied);
    }
}

TEST(WheelGuarantees, DrawPositionsCountOnlyTheChosenNumbers) {
    const std::vector<int> chosen{3, 8, 12, 20, 31};
    const std::vector<int> drawn{8, 9, 31, 2, 20};
    EXPECT_EQ(DrawPositions(chosen, drawn), Mask{0b11010});
}

}  // namespace
}  // namespace mirelk
