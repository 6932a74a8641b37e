/*
 * Checks how a draw history becomes per-condition score tables and how a ticket is then scored
 * from them. A history goes through BuildScoreTables, which turns value frequencies into
 * percentages of the most frequent value. ScoreTicket then looks up a ticket's own condition
 * values in those tables and combines the sub-scores into one total. Small hand-written histories
 * give results that can be worked out on paper, while the history file is checked against an
 * independent recount. The texts shown for sub-scores and totals are tested alongside.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/text.h"
#include "scoring/score_tables.h"
#include "scoring/score_text.h"

namespace mirelk {
namespace {

// The casts are needed because brace initialisation rejects narrowing from int to std::int8_t.
RedCombo Reds(int a, int b, int c, int d, int e, int f) {
    return {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c),
            static_cast<std::int8_t>(d), static_cast<std::int8_t>(e), static_cast<std::int8_t>(f)};
}

// EXPECT is used rather than ASSERT because a fatal assertion cannot return from a function with a
// result. A malformed line therefore fails the test but still yields a history.
DrawHistory HistoryOf(std::string_view text) {
    DrawHistory history;
    EXPECT_EQ(history.LoadText(text).malformedLine, 0);
    return history;
}

DrawHistory RealHistory() {
    DrawHistory history;
    const auto report = history.LoadFile(MIRELK_TEST_DATA_DIR "/ssq-history.txt");
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.malformedLine, 0);
    return history;
}

// The same sub-score goes into every slot, so the total depends on that one number. Sub-scores of
// 100 give 103.62, so totals are not capped at 100.
TEST(TotalOfSubScores, WorkedTotals) {
    struct Case {
        double subScore;
        const char* total;
    };
    for (const Case& c : {Case{50, "34.31"}, Case{80, "81.30"}, Case{90, "93.08"}, Case{100, "103.62"}}) {
        std::array<double, kScoredConditionCount> s{};
        s.fill(c.subScore);
        EXPECT_EQ(FormatTotal(TotalOfSubScores(s)), c.total) << c.subScore;
    }
}

// The other slots hold 100, yet one zero brings the total to exactly 0.0 and not just to something
// that rounds to 0.00.
TEST(TotalOfSubScores, OneZeroSubScoreForcesZero) {
    std::array<double, kScoredConditionCount> s{};
    s.fill(100.0);
    s[7] = 0.0;
    EXPECT_EQ(TotalOfSubScores(s), 0.0);
    EXPECT_EQ(FormatTotal(TotalOfSubScores(s)), "0.00");
}

// The bracket holds the ticket's own value. Zone codes are padded to three digits, so 6 (none,
// none, six) reads "006" and 60 reads "060", while other conditions print the plain number.
TEST(ScoreText, Forms) {
    EXPECT_EQ(FormatSubScore(ConditionKind::OddCount, 100.0, 3), "100.00(3)");
    EXPECT_EQ(FormatSubScore(ConditionKind::Sum, 12.345678, 115), "12.35(115)");
    EXPECT_EQ(FormatSubScore(ConditionKind::ZoneRatio, 87.5, 222), "87.50(222)");
    EXPECT_EQ(FormatSubScore(ConditionKind::ZoneRatio, 3.0, 6), "3.00(006)");
    EXPECT_EQ(FormatSubScore(ConditionKind::ZoneRatio, 0.0, 60), "0.00(060)");
    EXPECT_EQ(FormatSubScore(ConditionKind::ZoneRatio, 100.0, 600), "100.00(600)");
    EXPECT_EQ(FormatTotal(0.0), "0.00");
    EXPECT_EQ(FormatTotal(0.004), "0.00");
    EXPECT_EQ(FormatTotal(50.006), "50.01");
}

// Values come from the ticket and scores from the history, so no draws means zero scores with real
// values: 5+10+15+20+32+33 = 115, and two reds in each zone give 222.
TEST(ScoreTicket, EmptyHistoryGivesZeroScoresWithTheTicketsOwnValues) {
    const DrawHistory empty;
    const ScoreTables tables = BuildScoreTables(empty);
    const TicketScore score = ScoreTicket(tables, Reds(5, 10, 15, 20, 32, 33));
    EXPECT_EQ(score.total, 0.0);
    for (double s : score.subScores) EXPECT_EQ(s, 0.0);
    EXPECT_EQ(score.values[Index(ConditionKind::Sum)], 115);
    EXPECT_EQ(score.values[Index(ConditionKind::ZoneRatio)], 222);
    EXPECT_EQ(FormatSubScore(ConditionKind::Sum, score.subScores[Index(ConditionKind::Sum)],
                             score.values[Index(ConditionKind::Sum)]),
              "0.00(115)");
}

// With a single draw, each condition has one value counted once, so that value scores 1/1*100 =
// 100 and any other value scores 0.
TEST(ScoreTicket, OneDrawHistory) {
    const ScoreTables tables = BuildScoreTables(HistoryOf("101:05 10 15 20 32 33|07\r\n"));

    // The draw itself (typed in another order, with another blue): 100 everywhere.
    const TicketScore same = ScoreTicket(tables, Reds(33, 5, 20, 10, 32, 15));
    for (double s : same.subScores) EXPECT_EQ(s, 100.0);
    EXPECT_EQ(FormatTotal(same.total), "103.62");

    // 5 10 15 21 32 33 differs in the sum, the tail sum and a few more: total 0.
    const TicketScore other = ScoreTicket(tables, Reds(5, 10, 15, 21, 32, 33));
    // This ticket sums to 116 while the only draw sums to 115, so the sum's bin is empty and the
    // total collapses to 0.
    EXPECT_EQ(other.subScores[Index(ConditionKind::Sum)], 0.0);
    EXPECT_EQ(other.subScores[Index(ConditionKind::MinNumber)], 100.0);
    EXPECT_EQ(other.subScores[Index(ConditionKind::ZoneRatio)], 100.0);  // still 2/2/2
    EXPECT_EQ(FormatTotal(other.total), "0.00");
}

TEST(ScoreTicket, ZoneRatioIsBinnedByTablePosition) {
    // Two draws with zone code 6 (all in zone 3), one with 222: position 0 holds
    // the most frequent value.
    const ScoreTables tables =
        BuildScoreTables(HistoryOf("1:23 24 25 26 27 28|01\n2:28 29 30 31 32 33|01\n3:05 10 15 20 32 33|01\n"));
    const ScoreTable& zone = tables[ConditionKind::ZoneRatio];
    // There are 28 ways to split six reds over three zones, and the table has one bin for each
    // instead of one for each number up to 600.
    EXPECT_EQ(zone.binCount, 28);
    EXPECT_EQ(zone.bins[0], 100.0);
    EXPECT_EQ(zone.bins[15], 50.0);  // 222 is position 15
    // SubScore takes the zone code itself and finds the position. Code 6 occurs twice and code 222
    // once, giving 2/2*100 = 100 and 1/2*100 = 50.
    EXPECT_EQ(SubScore(tables, ConditionKind::ZoneRatio, 6), 100.0);
    EXPECT_EQ(SubScore(tables, ConditionKind::ZoneRatio, 222), 50.0);
    EXPECT_EQ(SubScore(tables, ConditionKind::ZoneRatio, 600), 0.0);
    EXPECT_EQ(SubScore(tables, ConditionKind::ZoneRatio, 7), 0.0);  // not a code
}

TEST(BuildScoreTables, RealHistoryTablesAreFrequencyPercentages) {
    const DrawHistory history = RealHistory();
    // Fatal, because the recount below proves little on a short or empty history.
    ASSERT_GT(history.Count(), 3000);
    const ScoreTables tables = BuildScoreTables(history);

    for (int k = 0; k < kScoredConditionCount; ++k) {
        const auto& info = ConditionTable()[static_cast<size_t>(k)];
        const ScoreTable& table = tables.tables[static_cast<size_t>(k)];
        EXPECT_EQ(table.first, info.scoreFirst);
        EXPECT_EQ(table.binCount, info.scoreBins);
        // Count the values again, one condition at a time, and compare.
        std::map<int, int> counts;
        int most = 0;
        for (int d = 0; d < history.Count(); ++d) {
            int value = ComputeCondition(KindAt(k), history.NumbersAt(d).reds);
            // The bins are indexed by position in the zone code list, so the recount has to
            // convert the code before counting.
            if (KindAt(k) == ConditionKind::ZoneRatio) value = ZoneRatioIndex(value);
            // The pre-increment returns the count including this draw, so after the loop most
            // holds the highest count of the condition.
            most = std::max(most, ++counts[value]);
        }
        for (int i = 0; i < table.binCount; ++i) {
            const auto it = counts.find(table.first + i);
            // A value missing from the map never occurred and must have a bin of 0. The cast keeps
            // the division from being done in integers.
            const double expected = it == counts.end() ? 0.0 : static_cast<double>(it->second) / most * 100.0;
            EXPECT_DOUBLE_EQ(table.bins[static_cast<size_t>(i)], expected) << info.name << " bin " << i;
        }
    }
}

TEST(BuildScoreTables, DrawsFailingTheLineRuleAreLeftOut) {
    // The tables of one good draw are the reference. They must stay identical after the bad draws
    // are appended, so a bad draw may add neither to a count nor to the highest count.
    DrawHistory history = HistoryOf("101:05 10 15 20 32 33|07\n");
    const ScoreTables clean = BuildScoreTables(history);
    // Draws added by hand only need seven tokens; none of these has defined conditions.
    history.Append("102", "05 05 10 15 20 32|07");
    history.Append("103", "0 10 15 20 32 33|07");
    history.Append("104", "34 10 15 20 32 33|07");
    history.Append("105", "289 10 15 20 32 33|07");
    history.Append("106", "05 10 15");
    const ScoreTables withBad = BuildScoreTables(history);
    for (int k = 0; k < kScoredConditionCount; ++k)
        EXPECT_EQ(withBad.tables[static_cast<size_t>(k)].bins, clean.tables[static_cast<size_t>(k)].bins) << k;

    // No draw is countable here, so the highest count is zero. The total must still equal 0.0,
    // which a NaN from dividing by zero would not.
    DrawHistory onlyBad;
    onlyBad.Append("1", "01 01 01 01 01 01|01");
    const TicketScore score = ScoreTicket(BuildScoreTables(onlyBad), Reds(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(score.total, 0.0);
}

TEST(ScoreTicket, TypedOrderDoesNotChangeTheScore) {
    const ScoreTables tables = BuildScoreTables(RealHistory());
    const TicketScore ascending = ScoreTicket(tables, Reds(1, 3, 5, 7, 20, 21));
    const TicketScore shuffled = ScoreTicket(tables, Reds(21, 5, 1, 20, 7, 3));
    EXPECT_EQ(ascending.values, shuffled.values);
    EXPECT_EQ(ascending.subScores, shuffled.subScores);
    EXPECT_EQ(ascending.total, shuffled.total);
    // Both values depend on neighbours in ascending order: 1-3, 3-5 and 5-7 are three odd steps,
    // and 20-21 is one consecutive pair. Reading the reds as typed would miss them.
    EXPECT_EQ(ascending.values[Index(ConditionKind::OddRun)], 3);
    EXPECT_EQ(ascending.values[Index(ConditionKind::ConsecutiveCount)], 1);
}

TEST(ScoreTicket, MostFrequentValueScoresExactly100) {
    const ScoreTables tables = BuildScoreTables(RealHistory());
    for (int k = 0; k < kScoredConditionCount; ++k) {
        const ScoreTable& table = tables.tables[static_cast<size_t>(k)];
        // The search stops at binCount because the array can be longer than the part this
        // condition uses.
        const auto best = std::max_element(table.bins.begin(), table.bins.begin() + table.binCount);
        // Exact comparison works because the most frequent value divides its count by itself, and
        // 1.0 * 100.0 has no rounding error.
        EXPECT_EQ(*best, 100.0) << k;
    }
    // Six odd-number steps cannot occur among six numbers: that bin stays 0.
    EXPECT_EQ(tables[ConditionKind::OddRun].At(6), 0.0);
}

}  // namespace
}  // namespace mirelk
