// score and recommend --game dlt: 大乐透 tickets scored against the 大乐透
// history with its twenty-four sub-scores, and the recommended groups over its
// front and back numbers.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "core/decimal_text.h"
#include "core/text_reader.h"
#include "scoring/dlt_score_tables.h"

using mirelk::test::Cli;
using mirelk::test::CliRun;

namespace {
const std::string kDltHistory = std::string(MIRELK_TEST_DATA_DIR) + "/dlt-his.xml";

// Splits tab-separated output into rows of cells, so the tests can address a value by row and
// column. An empty line still gives a row, one with no cells.
std::vector<std::vector<std::string>> Table(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        // std::getline yields nothing after a final tab, so "a\t" would read as one cell; the
        // added empty cell makes it two and keeps the column count true.
        if (!line.empty() && line.back() == '\t') cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}
}  // namespace

TEST(CliDltScoring, ScoreRowsOfTheGamesTickets) {
    // The second ticket has the six-and-one form of 双色球, so its row must carry an error while the
    // first is scored.
    const CliRun run =
        Cli({"score", "--game", "dlt", "--history", kDltHistory}, "01 05 12 20 28|03 09\n01 05 12 20 28 33|07\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto table = Table(run.out);
    ASSERT_EQ(table.size(), 3u);
    // Two leading cells, the total in column 2, then the twenty-four sub-scores in columns 3 to
    // 26.
    ASSERT_EQ(table[0].size(), 27u);
    EXPECT_EQ(table[0][2], "总得分值");
    EXPECT_EQ(table[0][3], "奇偶得分");
    EXPECT_EQ(table[0][26], "后区大号得分");
    // The total is the ticket's score against tables of the same history.
    mirelk::DrawHistory history(mirelk::Dlt);
    ASSERT_TRUE(history.LoadFile(kDltHistory).Whole());
    const auto score = mirelk::ScoreDltTicket(mirelk::BuildDltScoreTables(history),
                                              mirelk::ReadDltTicketLine("01 05 12 20 28|03 09").ticket);
    EXPECT_EQ(table[1][2], mirelk::Fixed2(score.total));
    // Sub-score i sits in column i + 3, so 19 is read from column 22; the raw value follows in
    // brackets.
    EXPECT_EQ(table[1][22], mirelk::Fixed2(score.subScores[19]) + "(311)");  // 三区分布 of 3-1-1
    EXPECT_EQ(table[1][23], mirelk::Fixed2(score.subScores[20]) + "(12)");   // back sum 3 + 9
    EXPECT_EQ(table[2][2], "输入错误");
    // The game decides the line rule: front 34 is a 大乐透 number, no red.
    const std::string line = "01 05 12 20 34|03 09\n";
    EXPECT_NE(Table(Cli({"score", "--game", "dlt", "--history", kDltHistory}, line).out)[1][2], "输入错误");
    // Without --game the same line is read as 双色球 and fails.
    const CliRun ssq = Cli({"score", "--history", std::string(MIRELK_TEST_DATA_DIR) + "/ssq-history.txt"}, line);
    EXPECT_EQ(Table(ssq.out)[1][2], "输入错误");
}

TEST(CliDltScoring, RecommendGroupsOverFrontAndBackNumbers) {
    const CliRun run = Cli({"recommend", "--game", "dlt", "--history", kDltHistory});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto table = Table(run.out);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Group", "Front1", "Front2", "Front3", "Front4", "Back1", "Back2"}));
    for (std::size_t r = 1; r < table.size(); ++r) {
        // Stops the test before the loops below index up to cell 6.
        ASSERT_EQ(table[r].size(), 7u);
        // A set drops repeats, so four front and two back entries prove the numbers distinct.
        std::set<int> front, back;
        for (std::size_t c = 1; c <= 4; ++c) front.insert(std::stoi(table[r][c]));
        for (std::size_t c = 5; c <= 6; ++c) back.insert(std::stoi(table[r][c]));
        EXPECT_EQ(front.size(), 4u);
        EXPECT_EQ(back.size(), 2u);
        // The set is ordered: its first and last elements are the smallest and largest numbers,
        // which bounds them all.
        EXPECT_TRUE(*front.begin() >= 1 && *front.rbegin() <= 35);
        EXPECT_TRUE(*back.begin() >= 1 && *back.rbegin() <= 12);
    }
    EXPECT_EQ(table[1][0], "遗漏推荐");
}
