/*
 * Checks a pasted list of 双色球 tickets against one stored draw, from choosing the draw to the
 * sorted result list and its CSV export. The tests build a small history, name a draw by its
 * position counted from the newest or by its issue text, and compare the returned outcome: whether
 * it ran, its status text and its rows. The rows of a run keep the order of the input, and sorting
 * changes only a separate order of row indices that later sorts and the export start from. A large
 * mixed text is also compared with a line-by-line reading on several thread counts. Much of the
 * rest relies on the two draws of one shared helper, where choice 0 means 2024002 and choice 1
 * means 2024001.
 */
#include <gtest/gtest.h>

#include "prize/check_run.h"
#include "support/ticket_text_mix.h"

namespace mirelk {
namespace {

DrawHistory TwoDraws() {
    DrawHistory history;
    // A malformedLine of 0 means that no line was refused. This has to be EXPECT_EQ, because a
    // fatal ASSERT returns without a value and so compiles only in a function returning void.
    EXPECT_EQ(history.LoadText("2024001:02 05 09 14 22 30|11\r\n2024002:01 07 12 23 29 33|05\r\n").malformedLine, 0);
    return history;
}

TEST(CheckColumns, TitlesAndKinds) {
    EXPECT_EQ(kCheckColumnCount, 9);
    const char* titles[] = {"序号", "单式", "奖金(元)", "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖"};
    for (int c = 0; c < kCheckColumnCount; ++c) EXPECT_EQ(CheckColumnTitle(c), titles[c]);
    // Nine is one past the last column, and it gives an empty title instead of failing.
    EXPECT_EQ(CheckColumnTitle(9), "");
    EXPECT_EQ(CheckColumnSortKind(0), SortKind::Integer);
    EXPECT_EQ(CheckColumnSortKind(1), SortKind::Text);
    for (int c = 2; c < kCheckColumnCount; ++c) EXPECT_EQ(CheckColumnSortKind(c), SortKind::Number);
}

TEST(IssueChoices, NewestFirst) {
    const DrawHistory history = TwoDraws();
    const IssueChoices choices(history);
    ASSERT_EQ(choices.Count(), 2);
    EXPECT_EQ(choices.At(0), "2024002");
    EXPECT_EQ(choices.At(1), "2024001");
    // Choices count from the newest draw while history indices count from the oldest, so with two
    // draws choice 0 is index 1 and choice 1 is index 0. Positions outside the list give -1 on
    // either side.
    EXPECT_EQ(DrawIndexOfChoice(history, 0), 1);
    EXPECT_EQ(DrawIndexOfChoice(history, 1), 0);
    EXPECT_EQ(DrawIndexOfChoice(history, 2), -1);
    EXPECT_EQ(DrawIndexOfChoice(history, -1), -1);
    EXPECT_EQ(IssueChoices(DrawHistory{}).Count(), 0);

    // Issues of different lengths keep their own bounds in the packed buffer.
    DrawHistory uneven;
    ASSERT_EQ(uneven.LoadText("1:02 05 09 14 22 30|11\r\n20240003:01 07 12 23 29 33|05\r\n77:01 02 03 04 05 06|07\r\n")
                  .malformedLine,
              0);
    const IssueChoices packed(uneven);
    ASSERT_EQ(packed.Count(), 3);
    EXPECT_EQ(packed.At(0), "77");
    EXPECT_EQ(packed.At(1), "20240003");
    EXPECT_EQ(packed.At(2), "1");
}

// The chooser keeps its entries as filled through any run of added, put back
// and deleted draws, the removed ones and repeated issues included.
TEST(IssueChoices, KeepTheEntriesAsFilledThroughEdits) {
    DrawHistory history;
    // With i % 6, draws 6 and 7 repeat the issues of draws 0 and 1, so an entry cannot be told
    // from its twin by text alone. The newest, 7 % 6 = 1, therefore reads 2024002.
    for (int i = 0; i < 8; ++i) history.Append(std::to_string(2024001 + i % 6), "01 02 03 04 05 06|07");
    IssueChoices choices(history);
    std::vector<std::string> filled;
    for (int k = 0; k < choices.Count(); ++k) filled.push_back(choices.At(k));
    ASSERT_EQ(filled.front(), "2024002");  // the newest: draw 7
    ASSERT_EQ(filled.back(), "2024001");

    // The fixed seed makes the 200 steps the same on every run, so a failing step number can be
    // reproduced. Unsigned arithmetic wraps without undefined behaviour, and the result is taken
    // from the upper bits, since the low bits of such a generator repeat with short periods.
    unsigned seed = 7;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int step = 0; step < 200; ++step) {
        // An empty history allows only an append: the removal branch would call next(0), which is
        // a division by zero.
        const int kind = history.Count() == 0 ? 0 : next(3);
        if (kind == 0) {  // appended
            // The chooser is told of the position before the history changes, here and in the
            // other two branches. The issues 9000 and up, like 8000 and up below, are never among
            // the filled ones, so a new draw that slipped into the entries would show as a wrong
            // text.
            choices.BeforeInsert(history.Count());
            history.Append(std::to_string(9000 + step), "01 02 03 04 05 06|07");
        } else if (kind == 1) {  // put back where it was deleted
            // The range is Count() + 1 because a draw may also go in behind the last one; a
            // removal below has to stay under Count().
            const int at = next(history.Count() + 1);
            choices.BeforeInsert(at);
            history.Insert(at, std::to_string(8000 + step), "01 02 03 04 05 06|07");
        } else {
            const int at = next(history.Count());
            choices.BeforeRemove(at);
            history.Remove(at);
        }
        ASSERT_EQ(choices.Count(), static_cast<int>(filled.size()));
        for (int k = 0; k < choices.Count(); ++k) ASSERT_EQ(choices.At(k), filled[static_cast<size_t>(k)]) << step;
    }
    // Filled again: the history as it is now.
    choices = IssueChoices(history);
    EXPECT_EQ(choices.Count(), history.Count());
    // Fatal on purpose, since the next check reads index Count() - 1.
    ASSERT_GT(history.Count(), 0);
    EXPECT_EQ(choices.At(0), history.IssueText(history.Count() - 1));
}

TEST(RunPrizeCheck, RowsCellsAndTotal) {
    // The lines mix the separators between reds and blue (+, comma, |) and the line ends \r\n, \n
    // and a lone \r. Eleven lines with one empty make ten rows.
    const std::string input =
        "01 07 12 23 29 33+05\r\n"  // 一等奖
        "\r\n"
        "01,07,12,23,29,33,06\r\n"   // 二等奖
        "01 07 12 23 02 03|05\n"     // 4 + blue: 四等奖 200
        "01 07 12 23 29 02|01\r"     // 5 without blue: 四等奖 200
        "01 07 12 04 05 06+05\r\n"   // 3 + blue: 五等奖 10
        "01 07 12 04 05 06+01\r\n"   // 3: nothing
        "02 03 04 05 06 08+05\r\n"   // 0 + blue: 六等奖 5
        "01 07 12 23 29\r\n"         // six numbers only
        "34 07 12 23 29 33+05\r\n"   // red 34
        "01 07 12 23 29 33+17\r\n";  // blue 17
    const CheckOutcome outcome = RunPrizeCheck(TwoDraws(), 0, input);
    ASSERT_TRUE(outcome.ran);
    const CheckRun& run = outcome.run;
    ASSERT_EQ(run.RowCount(), 10);

    struct Expected {
        const char* amount;
        int levelColumn;  // 0: no mark
    };
    // A winning level n is marked in column n + 2, so level 4 has its √ in column 6. Refused lines
    // show the error text as their amount and have no mark at all.
    const Expected expected[] = {{"5000000", 3}, {"200000", 4}, {"200", 6},      {"200", 6},      {"10", 7},
                                 {"0", 0},       {"5", 8},      {"输入错误", 0}, {"输入错误", 0}, {"输入错误", 0}};
    for (int row = 0; row < run.RowCount(); ++row) {
        const Expected& e = expected[row];
        EXPECT_EQ(run.CellText(row, 0), std::to_string(row + 1));  // consecutive, empty lines skipped
        EXPECT_EQ(run.CellText(row, 2), e.amount) << row;
        for (int c = 3; c < kCheckColumnCount; ++c)
            EXPECT_EQ(run.CellText(row, c), c == e.levelColumn ? "√" : "") << row;
    }
    EXPECT_EQ(run.CellText(1, 1), "01,07,12,23,29,33,06");
    EXPECT_EQ(run.rows[2].matchedReds, 4);
    EXPECT_TRUE(run.rows[2].blueEqual);
    // The refused lines add nothing to the sum, which is 5200415.
    EXPECT_EQ(run.total, 5000000 + 200000 + 200 + 200 + 10 + 5);
    EXPECT_EQ(outcome.status, "预计奖金为：5200415元。");
    // Tickets per level beside the total; the refused lines are no tickets.
    EXPECT_EQ(run.levelCounts, (std::array<std::int64_t, kPrizeLevelCount + 1>{1, 1, 1, 0, 2, 1, 1}));
    EXPECT_EQ(run.refusedCount, 3);
    EXPECT_EQ(PrizeLevelCountsText(run),
              "注数：一等奖 1，二等奖 1，三等奖 0，四等奖 2，五等奖 1，六等奖 1，未中奖 1（输入错误 3 行）");
}

// The draw is checked with the rules in force at its issue, and the run says
// which, and which won levels it priced at an estimate.
TEST(RunPrizeCheck, NamesItsRulesAndTheEstimatedLevelsWon) {
    const DrawHistory history = TwoDraws();
    const CheckOutcome first = RunPrizeCheck(history, 0, "01 07 12 23 29 33+05\n01 07 12 23 29 33+06\n");
    ASSERT_TRUE(first.ran);
    ASSERT_NE(first.run.prizes.version, nullptr);
    // Compares pointers: the run has to refer to the very entry of the rules table that the lookup
    // by issue finds, not to an equal copy.
    EXPECT_EQ(first.run.prizes.version, VersionAt(PrizeRulesOf(GameId::Ssq), "2024002"));
    EXPECT_EQ(first.run.prizes.version->firstIssue, "2003001");
    EXPECT_EQ(EstimatedLevelsWon(first.run), (std::vector<std::string_view>{"一等奖", "二等奖"}));

    // Four reds and the blue of 2024001 win level 4, a fixed 200, so the list of estimated levels
    // stays empty although the ticket won.
    const CheckOutcome fixedOnly = RunPrizeCheckOfIssue(history, "2024001", "02 05 09 14 01 03+11\n");
    ASSERT_TRUE(fixedOnly.ran);
    EXPECT_EQ(fixedOnly.run.total, 200);
    EXPECT_EQ(fixedOnly.run.prizes.version, VersionAt(PrizeRulesOf(GameId::Ssq), "2024001"));
    EXPECT_TRUE(EstimatedLevelsWon(fixedOnly.run).empty());
}

TEST(PrizeLevelCountsText, NoRefusedLinesNoRefusalCount) {
    const CheckOutcome outcome = RunPrizeCheck(TwoDraws(), 0, "01 07 12 23 29 33+05\n01 07 12 04 05 06+01\n");
    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(PrizeLevelCountsText(outcome.run),
              "注数：一等奖 1，二等奖 0，三等奖 0，四等奖 0，五等奖 0，六等奖 0，未中奖 1");
    // A run that was never filled still lists all levels, with zeros.
    EXPECT_EQ(PrizeLevelCountsText(CheckRun{}),
              "注数：一等奖 0，二等奖 0，三等奖 0，四等奖 0，五等奖 0，六等奖 0，未中奖 0");
}

// Every column as the list shows it, in the list's order, quoted where a cell
// needs it: the file a spreadsheet opens.
TEST(CheckCsvTable, WholeListInItsOrderAsCsv) {
    CheckRun run = RunPrizeCheck(TwoDraws(), 0,
                                 "01 07 12 23 29 33+05\n"  // 5000000
                                 "\n"
                                 "01,07,12,23,29,33,06\n"   // 200000, a cell with commas
                                 "say \"hi\", 7\n"          // refused, quotes and a comma
                                 "02 03 04 05 06 08+05\n")  // 5
                       .run;
    // The first click on a column sorts ascending, and the refused line reads as 0. The amounts
    // 5000000, 200000, refused and 5 thus come out as rows 3, 4, 2, 1; the number in the first
    // column stays with its row and does not become the position in the list.
    SortState state;
    state.Click(kCheckAmountColumn);
    SortCheckRows(run, state);
    // The text opens with the UTF-8 byte order mark, by which a spreadsheet can recognise the
    // encoding of the Chinese titles. A cell with a comma or a quote is put in quotes, and its
    // inner quotes are doubled.
    const std::string expected =
        "\xEF\xBB\xBF"
        "序号,单式,奖金(元),一等奖,二等奖,三等奖,四等奖,五等奖,六等奖\r\n"
        "3,\"say \"\"hi\"\", 7\",输入错误,,,,,,\r\n"
        "4,02 03 04 05 06 08+05,5,,,,,,√\r\n"
        "2,\"01,07,12,23,29,33,06\",200000,,√,,,,\r\n"
        "1,01 07 12 23 29 33+05,5000000,√,,,,,\r\n";
    EXPECT_EQ(CsvText(CheckCsvTable(run)), expected);
    EXPECT_EQ(CsvText(CheckCsvTable(CheckRun{})),
              "\xEF\xBB\xBF序号,单式,奖金(元),一等奖,二等奖,三等奖,四等奖,五等奖,六等奖\r\n");
}

// The bulk run against the plain reading of each line and DrawMatcher::Check,
// over a mixed text large enough to be split over threads.
TEST(CheckLines, SameRowsAsThePlainReadingOnEveryThreadCount) {
    // Random lines win the lower levels; the top three are added.
    const std::string text = testing::MixedTicketText(200'000, 3) +
                             "\n03 07 12 18 21 29+05\n29,21,18,12,07,03,06\r\n03 07 12 18 21 30|05\r\n";
    const std::vector<testing::PlainLine> plain = testing::PlainLines(text);
    // The three lines added to the text are made for this draw: all six with the blue, all six in
    // reverse order with another blue, and five with the blue, for levels 1, 2 and 3.
    const DrawMatcher draw(Ticket{{3, 7, 12, 18, 21, 29}, 5});
    std::int64_t expectedTotal = 0;
    std::array<int, kPrizeLevelCount + 1> levels{};
    std::int64_t refused = 0;
    for (const auto& line : plain) {
        if (!line.ticket) {
            ++refused;
            continue;
        }
        const PrizeCheck check = draw.Check(*line.ticket);
        expectedTotal += check.amount;
        ++levels[static_cast<size_t>(check.level)];
    }
    // Makes sure that each level occurs in the text; a level nobody won would compare 0 with 0
    // below and prove nothing.
    for (int level = 1; level <= kPrizeLevelCount; ++level) EXPECT_GT(levels[static_cast<size_t>(level)], 0) << level;

    for (int threads : {1, 2, 3}) {
        RunControl control;
        control.threads = threads;
        const std::optional<CheckRun> run = CheckLines(draw, text, control);
        ASSERT_TRUE(run.has_value());
        // A fatal failure inside the helper or the lambda ends only that function. This macro
        // passes it on, so the test stops here instead of reporting follow-up errors for the
        // totals.
        ASSERT_NO_FATAL_FAILURE(
            testing::ExpectRowsOfPlainLines(*run, plain,
                                            [&](int, const testing::PlainLine& line, const CheckRow& r) {
                                                const PrizeCheck check = draw.Check(*line.ticket);
                                                ASSERT_EQ(r.matchedReds, check.matchedReds);
                                                ASSERT_EQ(r.blueEqual, check.blueEqual);
                                                ASSERT_EQ(r.level, check.level);
                                            }))
            << threads << " threads";
        EXPECT_EQ(run->total, expectedTotal);
        for (int level = 0; level <= kPrizeLevelCount; ++level)
            EXPECT_EQ(run->levelCounts[static_cast<size_t>(level)], levels[static_cast<size_t>(level)]) << level;
        EXPECT_EQ(run->refusedCount, refused);
    }
}

TEST(RunPrizeCheck, CancelledLeavesNoRunAndNoStatus) {
    // The flag is set before the run starts. A cancelled run reports an empty status, unlike a run
    // without a draw, which explains itself in its status.
    std::atomic<bool> cancel{true};
    const CheckOutcome outcome = RunPrizeCheck(TwoDraws(), 0, "01 07 12 23 29 33+05", RunControl{&cancel, nullptr, 1});
    EXPECT_FALSE(outcome.ran);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.status, "");

    std::atomic<std::int64_t> progress{0};
    // The last line is written in full-width digits and signs, without a leading zero for 1 and 7,
    // and still wins like its plain twin: 2 × 5000000.
    const std::string input = "\r\n01 07 12 23 29 33+05\r\n１，７，１２，２３，２９，３３＋０５";
    const CheckOutcome done = RunPrizeCheck(TwoDraws(), 0, input, RunControl{nullptr, &progress, 0});
    ASSERT_TRUE(done.ran);
    // Progress is counted in bytes and ends at the full input size, with empty lines and line ends
    // included. A full-width character counts as its three UTF-8 bytes.
    EXPECT_EQ(progress.load(), static_cast<std::int64_t>(input.size()));
    EXPECT_EQ(done.run.total, 10'000'000);
    EXPECT_EQ(done.run.LineNumberOf(1), 3);
}

TEST(RunPrizeCheck, ThreeWinnersTotal) {
    const CheckOutcome outcome =
        RunPrizeCheck(TwoDraws(), 0, "01 07 12 23 02 03|05\n01 07 12 04 05 06+05\n02 03 04 05 06 08+05\n");
    EXPECT_EQ(outcome.run.total, 215);
    EXPECT_EQ(outcome.status, "预计奖金为：215元。");
}

TEST(RunPrizeCheck, ChoosesTheDrawCountedFromTheEnd) {
    const CheckOutcome older = RunPrizeCheck(TwoDraws(), 1, "02 05 09 14 22 30|11");
    ASSERT_TRUE(older.ran);
    EXPECT_EQ(older.run.rows[0].level, 1);
}

TEST(RunPrizeCheck, TotalBeyond32Bits) {
    std::string input;
    // 430 is the smallest count of first prizes that passes 2147483647: 429 give 2145000000, which
    // would still fit a signed 32-bit total.
    for (int i = 0; i < 430; ++i) input += "01 07 12 23 29 33+05\r\n";
    const CheckOutcome outcome = RunPrizeCheck(TwoDraws(), 0, input);
    EXPECT_EQ(outcome.run.total, 2150000000LL);
    EXPECT_EQ(outcome.status, "预计奖金为：2150000000元。");
}

TEST(RunPrizeCheck, NothingToCheckAgainst) {
    const CheckOutcome empty = RunPrizeCheck(DrawHistory{}, 0, "01 07 12 23 29 33+05");
    EXPECT_FALSE(empty.ran);
    EXPECT_EQ(empty.status, "没有历史开奖数据，无法核对中将。");

    // The chooser was filled while the history was empty: no entry selected.
    const CheckOutcome noChoice = RunPrizeCheck(TwoDraws(), -1, "01 07 12 23 29 33+05");
    EXPECT_FALSE(noChoice.ran);
    EXPECT_EQ(noChoice.status, "没有历史开奖数据，无法核对中将。");
}

TEST(RunPrizeCheckOfIssue, FindsTheDrawByItsIssueText) {
    DrawHistory history = TwoDraws();
    // A draw added after the chooser was filled: position 0 would now be 2024003,
    // the issue text still names 2024002.
    history.Append("2024003", "03 08 15 22 27 31|09");
    // The second ticket is the draw of 2024003. Checked against the wrong draw, the two lines
    // would only swap their results and the total would still be 5000000, so it is the row levels
    // that prove which draw was used.
    const CheckOutcome outcome = RunPrizeCheckOfIssue(history, "2024002", "01 07 12 23 29 33+05\n03 08 15 22 27 31+09");
    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.run.rows[0].level, 1);
    EXPECT_EQ(outcome.run.rows[1].level, kNoPrize);
    EXPECT_EQ(outcome.status, "预计奖金为：5000000元。");

    struct Refusal {
        const char* issue;
        bool emptyHistory;
        const char* status;
    };
    // An issue that cannot be found and a history without draws have different messages. With an
    // empty history the latter is given, even though the issue is missing there too.
    const Refusal refusals[] = {
        {"2024009", false, "所选期号不在历史开奖数据中，请点击“读取开奖”。"},  // deleted since
        {"", false, "所选期号不在历史开奖数据中，请点击“读取开奖”。"},         // nothing chosen
        {"2024002", true, "没有历史开奖数据，无法核对中将。"},
    };
    for (const Refusal& r : refusals) {
        const CheckOutcome refused =
            RunPrizeCheckOfIssue(r.emptyHistory ? DrawHistory{} : history, r.issue, "01 07 12 23 29 33+05");
        EXPECT_FALSE(refused.ran) << r.issue;
        EXPECT_EQ(refused.status, r.status) << r.issue;
    }
}

TEST(RunPrizeCheck, EmptyInputGivesNoRows) {
    const CheckOutcome outcome = RunPrizeCheck(TwoDraws(), 0, "\r\n\n");
    // Input without any ticket line is still a completed run with a total of 0, not a refusal.
    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.run.RowCount(), 0);
    EXPECT_EQ(outcome.status, "预计奖金为：0元。");
}

TEST(SortCheckRows, ByAmountAndLevelColumns) {
    CheckRun run = RunPrizeCheck(TwoDraws(), 0,
                                 "02 03 04 05 06 08+05\n"   // 5
                                 "bad\n"                    // 输入错误, reads as 0
                                 "01 07 12 23 29 33+05\n"   // 5000000
                                 "01 07 12 04 05 06+01\n"   // 0
                                 "01 07 12 04 05 06+05\n")  // 10
                       .run;
    SortState state;
    state.Click(kCheckAmountColumn);
    SortCheckRows(run, state);
    // Rows 1 and 3 both read as 0 and stay in input order.
    EXPECT_EQ(run.order, (std::vector<int>{1, 3, 0, 4, 2}));
    state.Click(kCheckAmountColumn);
    SortCheckRows(run, state);
    // The second click on the same column sorts descending, but equal rows are not reversed: 1
    // still comes before 3.
    EXPECT_EQ(run.order, (std::vector<int>{2, 4, 0, 1, 3}));
    // "√" and empty cells both read as 0: a level column leaves the order alone.
    const std::vector<int> before = run.order;
    state.Click(kCheckFirstLevelColumn);
    SortCheckRows(run, state);
    // The sort starts from the current order, not from the input order, so with nothing but ties
    // the previous descending order survives.
    EXPECT_EQ(run.order, before);
    state.Click(kCheckLineColumn);
    SortCheckRows(run, state);
    // Changing the column starts ascending again. Lines compare as text: rows 3 and 4 differ only
    // in the last digit, and "bad" follows the digits.
    EXPECT_EQ(run.order, (std::vector<int>{3, 4, 2, 0, 1}));
    state.Click(kCheckNumberColumn);
    SortCheckRows(run, state);
    EXPECT_EQ(run.order, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace mirelk
