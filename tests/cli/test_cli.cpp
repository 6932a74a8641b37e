#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/command.h"

using namespace mirelk::cli;

namespace {
const std::string kHistory = std::string(MIRELK_TEST_DATA_DIR) + "/ssq-history.txt";

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun Cli(std::vector<std::string> argv, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    CommandIo io{in, out, err};
    const int status = RunCli(argv, io);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }
}  // namespace

TEST(Cli, UsageErrorsExitWithTwo) {
    EXPECT_EQ(Cli({}).status, 2);
    EXPECT_EQ(Cli({"nonsense"}).status, 2);
    EXPECT_EQ(Cli({"stats", "--bogus"}).status, 2);
    EXPECT_EQ(Cli({"stats", "--history"}).status, 2);
    EXPECT_EQ(Cli({"stats", "--history", kHistory, "--window", "ten"}).status, 2);
    const CliRun help = Cli({"stats", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--window N"), std::string::npos);
    EXPECT_EQ(Cli({"--help"}).status, 0);
}

TEST(Cli, ConditionsFromArgumentsAndStandardInput) {
    const CliRun args = Cli({"conditions", "5 10 15 20 32 33|1", "bad"});
    EXPECT_EQ(args.status, 0);
    const auto lines = Lines(args.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 18), "OddCount\tBigCount\t");
    EXPECT_EQ(lines[1], "3\t3\t115\t15\t33\t5\t0\t0\t28\t12\t1\t7\t1\t1\t1\t4\t2\t2\t2\t222");
    EXPECT_EQ(lines[2], "输入错误");

    const CliRun stdinRun = Cli({"conditions"}, "28 29 30 31 32 33 1\r\n");
    ASSERT_EQ(Lines(stdinRun.out).size(), 2u);
    EXPECT_EQ(Lines(stdinRun.out)[1].substr(Lines(stdinRun.out)[1].rfind('\t') + 1), "006");
}

TEST(Cli, StatsRowsPerBall) {
    const CliRun run = Cli({"stats", "--history", kHistory, "--window", "3000"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0], "Ball\tOmission\tCurrentOmission\tMaxOmission\tAverageOmission\tDueScore\tCount10\tCount30\tCount70\tCount150");
    EXPECT_EQ(lines[1].substr(0, 4), "R01\t");
    EXPECT_EQ(lines[34].substr(0, 4), "B01\t");
    // The newest draw is 07 10 11 14 21 26|13: red 7 and blue 13 have omission 0.
    EXPECT_EQ(lines[7].substr(0, 8), "R07\t0\t0\t");
    EXPECT_EQ(lines[46].substr(0, 8), "B13\t0\t0\t");

    EXPECT_EQ(Cli({"stats", "--history", "/nonexistent/his.xml"}).status, 1);
    EXPECT_EQ(Cli({"stats"}).status, 1);
}

TEST(Cli, RecommendPrintsThreeGroups) {
    const CliRun run = Cli({"recommend", "--history", kHistory});
    ASSERT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].substr(0, lines[1].find('\t')), "遗漏推荐");
    EXPECT_EQ(lines[3].substr(0, lines[3].find('\t')), "概率推荐");
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '\t'), 6);
}

TEST(Cli, ScoreRowsPerInputLine) {
    const CliRun run = Cli({"score", "--history", kHistory, "-"}, "07 10 11 14 21 26|13\nbad\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 26), "序号\t单式\t总得分值");
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\t'), 22);
    EXPECT_EQ(lines[1].substr(0, 23), "1\t07 10 11 14 21 26|13\t");
    EXPECT_NE(lines[1].find("\t100.00(3)\t"), std::string::npos);  // three odd numbers: the commonest count
    EXPECT_EQ(lines[2].substr(0, lines[2].find('\t', 6)), "2\tbad\t输入错误");
    EXPECT_EQ(Cli({"score", "--history", kHistory, "/nonexistent/input.txt"}).status, 1);
}

TEST(Cli, CheckAgainstNewestOrChosenDraw) {
    const std::string input = "07 10 11 14 21 26|13\n07 10 11 14 21 33 01\n01 02 03 04 05 06 01\nbad\n";
    const CliRun newest = Cli({"check", "--history", kHistory}, input);
    ASSERT_EQ(newest.status, 0) << newest.err;
    const auto lines = Lines(newest.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "1\t07 10 11 14 21 26|13\t5000000\t1");
    EXPECT_EQ(lines[2], "2\t07 10 11 14 21 33 01\t200\t4");
    EXPECT_EQ(lines[3], "3\t01 02 03 04 05 06 01\t0\t");
    EXPECT_EQ(lines[4], "4\tbad\t输入错误\t");
    EXPECT_NE(newest.err.find("预计奖金为：5000200元。"), std::string::npos);

    const CliRun older = Cli({"check", "--history", kHistory, "--issue", "2026132"}, input);
    EXPECT_EQ(Lines(older.out)[1], "1\t07 10 11 14 21 26|13\t0\t");
    EXPECT_EQ(Cli({"check", "--history", kHistory, "--issue", "1999001"}, input).status, 1);
}
