/*
 * Checks the path from pasted ticket text to a scored, sortable list. RunScoring splits the text
 * into lines, scores each non-empty one against the history's tables and keeps the rows together
 * with a separate order vector. Sorting rearranges that order and leaves the rows in place, and
 * LinesAboveThreshold reads the lines back in the current order. Results are compared with plain
 * line-by-line scoring, with the cell texts and with hand-set totals. Invalid lines stay in the
 * list with an error text and count as 0 when sorted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/text.h"
#include "scoring/score_text.h"
#include "scoring/scoring_run.h"
#include "support/ticket_text_mix.h"

namespace mirelk {
namespace {

DrawHistory RealHistory() {
    DrawHistory history;
    EXPECT_TRUE(history.LoadFile(MIRELK_TEST_DATA_DIR "/ssq-history.txt").ok);
    return history;
}

// A run with hand-set totals, to test selection and sorting by what the list shows.
ScoringRun RunWithTotals(const std::vector<std::pair<std::string, double>>& lines) {
    ScoringRun run;
    for (const auto& [line, total] : lines) {
        ScoredRow row;
        // The offset must be taken before the line is appended. For lines "a" and "b" the offsets
        // are 0 and 3, since each line is followed by two line-end characters that lineLength
        // leaves out.
        row.lineOffset = static_cast<std::uint32_t>(run.text.size());
        row.lineLength = static_cast<std::uint32_t>(line.size());
        // A negative total is this helper's mark for an invalid line. It is stored as 0, so such a
        // row sorts like a zero total.
        row.valid = total >= 0;
        row.total = row.valid ? total : 0.0;
        run.text += line + "\r\n";
        run.rows.push_back(row);
        // The size before the push is the index of the row just added, so the order starts as 0,
        // 1, 2 and so on.
        run.order.push_back(static_cast<int>(run.order.size()));
    }
    return run;
}

// Copies the views into strings so that the result can be compared with a vector of strings.
std::vector<std::string> Lines(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

TEST(ScoringColumns, TitlesAndKinds) {
    EXPECT_EQ(kScoringColumnCount, 23);
    EXPECT_EQ(ScoringColumnTitle(0), "序号");
    EXPECT_EQ(ScoringColumnTitle(1), "单式");
    EXPECT_EQ(ScoringColumnTitle(2), "总得分值");
    EXPECT_EQ(ScoringColumnTitle(3), "奇偶得分");
    EXPECT_EQ(ScoringColumnTitle(22), "三区分布");
    // One past the last column gives an empty title and not an out-of-range read.
    EXPECT_EQ(ScoringColumnTitle(23), "");
    EXPECT_EQ(ScoringColumnSortKind(0), SortKind::Integer);
    EXPECT_EQ(ScoringColumnSortKind(1), SortKind::Text);
    EXPECT_EQ(ScoringColumnSortKind(2), SortKind::Number);
    EXPECT_EQ(ScoringColumnSortKind(22), SortKind::Number);
}

TEST(RunScoring, RowsForValidAndInvalidLines) {
    const DrawHistory history = RealHistory();
    // The input mixes the three line ends CR LF, LF and CR, and its empty line gives no row, so
    // five lines become four rows.
    const ScoringRun run =
        RunScoring(history, "01 02 03 04 05 06+07\r\n\r\n1 2 3 4 5 6\n07 07 12 20 25 33|01\r05 10 15 20 32 33+01");
    ASSERT_EQ(run.RowCount(), 4);

    EXPECT_EQ(run.CellText(0, 0), "1");
    EXPECT_EQ(run.CellText(0, 1), "01 02 03 04 05 06+07");
    const TicketScore expected = ScoreTicket(BuildScoreTables(history), {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(run.rows[0].total, expected.total);
    EXPECT_EQ(run.CellText(0, 2), FormatTotal(expected.total));
    // Sub-score columns start at 3, after the number, the line and the total, so condition k is
    // shown in column 3 + k.
    for (int k = 0; k < kScoredConditionCount; ++k)
        EXPECT_EQ(run.CellText(0, 3 + k), FormatSubScore(KindAt(k), expected.subScores[static_cast<size_t>(k)],
                                                         expected.values[static_cast<size_t>(k)]));

    // Six numbers only, and repeated reds: "输入错误", no sub-scores.
    for (int row : {1, 2}) {
        // An invalid line keeps its row, its number and its original text, so the user can find it
        // in the list.
        EXPECT_FALSE(run.rows[static_cast<size_t>(row)].valid);
        EXPECT_EQ(run.CellText(row, 2), "输入错误");
        for (int c = 3; c < kScoringColumnCount; ++c) EXPECT_EQ(run.CellText(row, c), "");
    }
    EXPECT_EQ(run.CellText(1, 0), "2");
    EXPECT_EQ(run.CellText(1, 1), "1 2 3 4 5 6");

    EXPECT_TRUE(run.rows[3].valid);
    // Only the ending is compared, because the score before it depends on the history file while
    // the zone code 222 comes from the ticket.
    EXPECT_EQ(run.CellText(3, 22).substr(run.CellText(3, 22).size() - 5), "(222)");
    EXPECT_EQ(run.order, (std::vector<int>{0, 1, 2, 3}));
}

// The bulk run (bytes read sixteen at a time, lines split over threads) against
// the plain reading of each line and ScoreTicket, over a text of good, bad and
// input-method lines large enough to be split: every row, its line, its editor
// line number, its verdict, its values and its total to the last bit.
TEST(RunScoring, SameRowsAsThePlainReadingOnEveryThreadCount) {
    const DrawHistory history = RealHistory();
    const ScoreTables tables = BuildScoreTables(history);
    const std::string text = testing::MixedTicketText(200'000, 5);
    // 3u << 20 is 3,145,728 bytes. A shorter text might be handled without splitting, and the
    // thread counts below would then test nothing new.
    ASSERT_GT(text.size(), 3u << 20) << "too small to be split over three threads";
    const std::vector<testing::PlainLine> plain = testing::PlainLines(text);
    int valid = 0, wideValid = 0;
    for (const auto& line : plain) {
        valid += line.ticket.has_value();
        // Counts valid lines holding characters outside ASCII, such as full-width digits.
        wideValid += line.ticket.has_value() && !IsAscii(line.text);
    }
    // These three minimums make sure the generated text really contains good, bad and non-ASCII
    // lines in bulk. Without them a change in the generator could quietly empty one of the groups.
    ASSERT_GT(valid, 50'000);
    ASSERT_GT(static_cast<int>(plain.size()) - valid, 50'000);
    ASSERT_GT(wideValid, 1'000);

    for (int threads : {1, 2, 3}) {
        RunControl control;
        control.threads = threads;
        const std::optional<ScoringRun> run = RunScoring(history, text, control);
        ASSERT_TRUE(run.has_value());
        // A fatal assertion leaves only the function it is in, here the helper or the lambda. This
        // wrapper passes the failure on, so the test stops at the first bad thread count.
        ASSERT_NO_FATAL_FAILURE(
            testing::ExpectRowsOfPlainLines(*run, plain,
                                            [&](int row, const testing::PlainLine& line, const ScoredRow& r) {
                                                const TicketScore expected = ScoreTicket(tables, line.ticket->reds);
                                                // Exact equality is intended, since the bulk run
                                                // must not differ from ScoreTicket even by rounding.
                                                ASSERT_EQ(r.total, expected.total);
                                                ASSERT_EQ(run->ValuesOf(row), expected.values);
                                            }))
            << threads << " threads";
        EXPECT_EQ(run->order.size(), plain.size());
    }
}

TEST(RunScoring, ReportsProgressAndStopsWhenCancelled) {
    const DrawHistory history = RealHistory();
    const std::string text = testing::MixedTicketText(2'000, 9);
    std::atomic<std::int64_t> progress{0};
    std::atomic<bool> cancel{false};
    RunControl control{&cancel, &progress, 0};
    ASSERT_TRUE(RunScoring(history, text, control).has_value());
    // Progress is counted in bytes of input, so a finished run ends at exactly the text size.
    EXPECT_EQ(progress.load(), static_cast<std::int64_t>(text.size()));

    // The flag is already set when the calls start. Both entry points must then return no run at
    // all, not one with part of the rows.
    cancel = true;
    EXPECT_FALSE(RunScoring(history, text, control).has_value());
    EXPECT_FALSE(ScoreInputText(BuildScoreTables(history), text, control).has_value());
}

TEST(RunScoring, RowsTellTheirEditorLineAndWhyTheyFailed) {
    const std::string input =
        "\r\n01 02 03 04 05 06+07\r\n\r\n\n1 2 3 4 5\r33 02 03 04 05 34+01\r\r\n"
        "05 05 10 11 12 13+01\n05 06 10 11 12 13+17\n05 06 10 11 12 x+01\n１，２、３；４＋５｜６　７";
    const ScoringRun run = RunScoring(DrawHistory{}, input);
    const struct {
        int lineNumber;
        LineRefusal refusal;
    } expected[] = {{2, LineRefusal::None},           {5, LineRefusal::TooFewNumbers},
                    {6, LineRefusal::RedOutOfRange},  {8, LineRefusal::RepeatedRed},
                    {9, LineRefusal::BlueOutOfRange}, {10, LineRefusal::UnknownCharacter},
                    {11, LineRefusal::None}};
    ASSERT_EQ(run.RowCount(), 7);
    for (int row = 0; row < run.RowCount(); ++row) {
        EXPECT_EQ(run.CellText(row, kScoringNumberColumn), std::to_string(row + 1));
        EXPECT_EQ(run.LineNumberOf(row), expected[row].lineNumber) << row;
        EXPECT_EQ(run.RefusalOf(row), expected[row].refusal) << row;
        EXPECT_EQ(run.rows[static_cast<size_t>(row)].valid, expected[row].refusal == LineRefusal::None) << row;
    }
}

TEST(RunScoring, EmptyHistoryScoresZero) {
    const ScoringRun run = RunScoring(DrawHistory{}, "03 08 15 22 27 31+09");
    ASSERT_EQ(run.RowCount(), 1);
    // The ticket is valid, so it shows 0.00 and not the error text, and its own values still
    // appear: four odd reds (3, 15, 27, 31) and a sum of 3+8+15+22+27+31 = 106.
    EXPECT_EQ(run.CellText(0, 2), "0.00");
    EXPECT_EQ(run.CellText(0, 3), "0.00(4)");
    EXPECT_EQ(run.CellText(0, 5), "0.00(106)");
}

TEST(RunScoring, TablesFollowTheHistory) {
    DrawHistory history;
    ASSERT_EQ(history.LoadText("1:05 10 15 20 32 33|07\n").malformedLine, 0);
    const std::string input = "05 10 15 20 32 33|01\r\n01 02 03 04 05 06|01\r\n";
    const ScoringRun first = RunScoring(history, input);
    const ScoringRun again = RunScoring(history, input);
    EXPECT_EQ(first.CellText(0, 2), "103.62");
    EXPECT_EQ(again.CellText(0, 2), "103.62");
    // The sum of 1 to 6 is 21 and the only draw sums to 115, so at least one sub-score is 0 and
    // the total is 0.
    EXPECT_EQ(first.CellText(1, 2), "0.00");

    history.Append("2", "01 02 03 04 05 06|01");  // added by hand: the next run sees it
    const ScoringRun after = RunScoring(history, input);
    // With two draws, a condition either has the same value in both (count 2 of 2) or two values
    // counted once (1 of 1). Either way both draws score 100 throughout, so both lines reach
    // 103.62.
    EXPECT_EQ(after.CellText(0, 2), "103.62");
    EXPECT_EQ(after.CellText(1, 2), "103.62");
}

TEST(LinesAboveThreshold, StrictlyAboveByTheShownTotal) {
    const ScoringRun run = RunWithTotals(
        {{"a", 50.0}, {"b", 50.01}, {"c", 50.004}, {"d", 49.9}, {"bad", -1}, {"e", 50.005001}, {"f", 99.999}});
    // Totals are compared as shown, with two decimals: 50.004 shows as 50.00 and is left out,
    // while 50.005001 shows as 50.01 and is kept.
    EXPECT_EQ(Lines(LinesAboveThreshold(run, 50)), (std::vector<std::string>{"b", "e", "f"}));
    // "输入错误" reads as 0, never above a threshold of 0; 0.00 is not either.
    EXPECT_EQ(Lines(LinesAboveThreshold(run, 0)), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(LinesAboveThreshold(run, 99).size() == 1);  // 99.999 shows as 100.00
    const ScoringRun zero = RunWithTotals({{"z", 0.004}, {"y", 0.006}});
    // 0.004 shows as 0.00 and does not pass a threshold of 0, while 0.006 shows as 0.01 and does.
    EXPECT_EQ(Lines(LinesAboveThreshold(zero, 0)), (std::vector<std::string>{"y"}));
}

TEST(LinesAboveThreshold, FollowsTheSortedOrder) {
    ScoringRun run = RunWithTotals({{"low", 60.0}, {"high", 90.0}, {"bad", -1}, {"mid", 75.5}});
    SortState state;
    state.Click(kScoringTotalColumn);
    // The first click on a new column sorts ascending and the second flips it.
    state.Click(kScoringTotalColumn);  // descending
    SortScoringRows(run, state);
    // The lines come out as sorted (90, 75.5, 60) and not as entered, and the invalid line is
    // dropped.
    EXPECT_EQ(Lines(LinesAboveThreshold(run, 50)), (std::vector<std::string>{"high", "mid", "low"}));
}

TEST(SortScoringRows, TotalThenText) {
    ScoringRun run = RunWithTotals({{"b 2", 10.0}, {"bad", -1}, {"A 1", 0.0}, {"c", 3.5}, {"a 1", 50.0}});
    SortState state;
    state.Click(kScoringTotalColumn);  // ascending: "输入错误" as 0 ahead of 0.00 (stable)
    SortScoringRows(run, state);
    EXPECT_EQ(run.order, (std::vector<int>{1, 2, 3, 0, 4}));
    state.Click(kScoringTotalColumn);  // descending
    SortScoringRows(run, state);
    // Rows 1 and 2 both count as 0 and keep their current order, so descending is not the
    // ascending list reversed.
    EXPECT_EQ(run.order, (std::vector<int>{4, 0, 3, 1, 2}));
    state.Click(kScoringLineColumn);  // ascending by upper-cased text, ties keep the current order
    SortScoringRows(run, state);
    // Rows 4 and 2 both read "A 1" in upper case and stay in the order the previous sort left
    // them. "B 2" comes before "BAD" because a space sorts before a letter.
    EXPECT_EQ(run.order, (std::vector<int>{4, 2, 0, 1, 3}));
    state.Click(kScoringNumberColumn);
    SortScoringRows(run, state);
    EXPECT_EQ(run.order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Every column sorted by the run's keys is ordered as the cell texts compare.
TEST(SortScoringRows, AgreesWithTheCellComparison) {
    // A fixed seed makes the same tickets on each run with a given library, so a failure can be
    // repeated.
    std::mt19937 random(11);
    std::string input;
    for (int i = 0; i < 400; ++i) {
        // Rows 0, 37, 74 and so on are invalid, so error texts and empty sub-score cells take part
        // in the sorting too.
        if (i % 37 == 0) {
            input += "1 2 3 4 5 6\r\n";  // invalid
            continue;
        }
        RedCombo reds{};
        // Taking the first six of the shuffled numbers 1 to 33 gives six different reds in no
        // particular order.
        std::vector<int> pool(33);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        for (int k = 0; k < 6; ++k)
            reds[static_cast<size_t>(k)] = static_cast<std::int8_t>(pool[static_cast<size_t>(k)]);
        // The blue runs through 1 to 16 by way of i % 16, which keeps it in range.
        input += FormatTicket({reds, static_cast<std::int8_t>(1 + i % 16)}) + "\r\n";
    }
    ScoringRun run = RunScoring(RealHistory(), input);
    for (int column = 0; column < kScoringColumnCount; ++column) {
        for (bool ascending : {true, false}) {
            // The order is reset before each sort because a stable sort builds on the current one.
            // The tie check below depends on this, as it expects equal cells in rising row order.
            std::iota(run.order.begin(), run.order.end(), 0);
            SortState state{column, ascending};
            SortScoringRows(run, state);
            for (size_t i = 1; i < run.order.size(); ++i) {
                const int a = run.order[i - 1], b = run.order[i];
                int c = CompareCells(run.CellText(a, column), run.CellText(b, column), ScoringColumnSortKind(column));
                // Flipping the sign lets one check serve both directions: a neighbour pair in the
                // right order never gives a positive result.
                if (!ascending) c = -c;
                ASSERT_LE(c, 0) << "column " << column << " rows " << a << ", " << b;
                if (c == 0) {
                    // Applies to descending sorts too, where ties must not be reversed.
                    ASSERT_LT(a, b) << "equal cells keep their order, column " << column;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mirelk
