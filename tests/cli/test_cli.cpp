/*
 * Drives the command line in-process with argument lists and string input, then checks exit
 * status, standard output and standard error. Status 0 is success, even when single input lines
 * are rejected in their own rows; 2 is wrong usage; 1 is a well-formed command that could not be
 * carried out. Many expected values come from the bundled draw history, so replacing that file
 * means updating them. The later tests feed failing streams, oversized files, other encodings and
 * extreme seeds, using temporary files they create themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "cli/command.h"
#include "cli_env.h"
#include "cli_run.h"
#include "core/text.h"
#include "screening/screening_engine.h"
#include "settings/ini_document.h"

using namespace mirelk::cli;
using namespace mirelk::test;

// Each call breaks the usage in one way: no command, an unknown command, an unknown option, an
// option without its value, and a value that is no number. The last one passes a real history so
// that the window is all that is wrong.
TEST(Cli, UsageErrorsExitWithTwo) {
    EXPECT_EQ(Cli({}).status, 2);
    EXPECT_EQ(Cli({"nonsense"}).status, 2);
    EXPECT_EQ(Cli({"stats", "--bogus"}).status, 2);
    EXPECT_EQ(Cli({"stats", "--history"}).status, 2);
    EXPECT_EQ(Cli({"stats", "--history", kSsqHistory, "--window", "ten"}).status, 2);
    // Help that was asked for is a success and goes to standard output, unlike the errors above.
    const CliRun help = Cli({"stats", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--window N"), std::string::npos);
    EXPECT_EQ(Cli({"--help"}).status, 0);
}

TEST(Cli, ConditionsFromArgumentsAndStandardInput) {
    const CliRun args = Cli({"conditions", "5 10 15 20 32 33|1", "bad"});
    EXPECT_EQ(args.status, 0);
    // A header, then one row per argument: the unreadable ticket takes its own row and does not
    // change the exit status.
    const auto lines = Lines(args.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 18), "OddCount\tBigCount\t");
    // Today's twenty, then the appended ones: no previous draw given, so no repeats or neighbours.
    EXPECT_EQ(lines[1], "3\t3\t115\t15\t33\t5\t0\t0\t28\t12\t1\t7\t1\t1\t1\t4\t2\t2\t2\t222\t-\t-\t2\t1\t3\t5");
    EXPECT_EQ(lines[2], "输入错误");

    // With no tickets among the arguments the command reads standard input. This line also ends in
    // CRLF and separates the blue ball with a space instead of a bar.
    const CliRun stdinRun = Cli({"conditions"}, "28 29 30 31 32 33 1\r\n");
    ASSERT_EQ(Lines(stdinRun.out).size(), 2u);
    const std::string values = Lines(stdinRun.out)[1];
    // Cuts the row at its two dash columns and takes the last field before them. All six reds lie
    // from 28 to 33, so the first two thirds of the range hold none, and the zeros must stay in
    // the text: 006, not 6.
    EXPECT_EQ(values.substr(0, values.find("\t-\t-")).substr(values.substr(0, values.find("\t-\t-")).rfind('\t') + 1),
              "006");
}

TEST(Cli, StatsRowsPerBall) {
    // 50 lines are the header, 33 reds and 16 blues. Red n is therefore at index n and blue n at
    // 33 + n, which puts B13 at 46.
    const CliRun run = Cli({"stats", "--history", kSsqHistory, "--window", "3000"});
    ASSERT_TRUE(ExitedWithLines(run, 50));
    const auto lines = Lines(run.out);
    EXPECT_EQ(
        lines[0],
        "Ball\tOmission\tCurrentOmission\tMaxOmission\tAverageOmission\tDueScore\tCount10\tCount30\tCount70\tCount150");
    EXPECT_EQ(lines[1].substr(0, 4), "R01\t");
    EXPECT_EQ(lines[34].substr(0, 4), "B01\t");
    // The newest draw is 07 10 11 14 21 26|13: red 7 and blue 13 have omission 0.
    EXPECT_EQ(lines[7].substr(0, 8), "R07\t0\t0\t");
    EXPECT_EQ(lines[46].substr(0, 8), "B13\t0\t0\t");

    // The option is given properly but its file cannot be read, so this is status 1, not 2.
    EXPECT_EQ(Cli({"stats", "--history", "/nonexistent/his.xml"}).status, 1);
    // Without --history and without a data folder to find his.xml in, the
    // history is a missing option: wrong usage.
    const auto noFolder = mirelk::test::DataFolderEnvironment::None();
    // The guard has to be a named object: the two variables stay unset only until its destructor
    // puts them back, so a temporary would have restored them before this call.
    EXPECT_EQ(Cli({"stats"}).status, 2);
}

TEST(Cli, RecommendPrintsThreeGroups) {
    const CliRun run = Cli({"recommend", "--history", kSsqHistory});
    // A header and three groups.
    ASSERT_TRUE(ExitedWithLines(run, 4));
    const auto lines = Lines(run.out);
    EXPECT_EQ(lines[1].substr(0, lines[1].find('\t')), "遗漏推荐");
    EXPECT_EQ(lines[3].substr(0, lines[3].find('\t')), "概率推荐");
    // Six tabs make seven fields: the group's name and six more.
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '\t'), 6);
}

TEST(Cli, ScoreRowsPerInputLine) {
    // The - in place of an input file stands for standard input.
    const CliRun run = Cli({"score", "--history", kSsqHistory, "-"}, "07 10 11 14 21 26|13\nbad\n");
    ASSERT_TRUE(ExitedWithLines(run, 3));
    const auto lines = Lines(run.out);
    // Lengths here are in bytes, and each of these Chinese characters takes three in UTF-8: 6 + 1
    // + 6 + 1 + 12 = 26.
    EXPECT_EQ(lines[0].substr(0, 26), "序号\t单式\t总得分值");
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\t'), 22);
    EXPECT_EQ(lines[1].substr(0, 23), "1\t07 10 11 14 21 26|13\t");
    EXPECT_NE(lines[1].find("\t100.00(3)\t"), std::string::npos);  // three odd numbers: the commonest count
    // Offset 6 is just past "2", tab, "bad", tab, so the search finds the tab that ends the third
    // field, and the comparison stops there.
    EXPECT_EQ(lines[2].substr(0, lines[2].find('\t', 6)), "2\tbad\t输入错误");
    EXPECT_EQ(Cli({"score", "--history", kSsqHistory, "/nonexistent/input.txt"}).status, 1);
}

TEST(Cli, CheckAgainstNewestOrChosenDraw) {
    // Against the newest draw these are a full match, five reds with the wrong blue, a ticket that
    // wins nothing, and a line that is no ticket.
    const std::string input = "07 10 11 14 21 26|13\n07 10 11 14 21 33 01\n01 02 03 04 05 06 01\nbad\n";
    const CliRun newest = Cli({"check", "--history", kSsqHistory}, input);
    ASSERT_TRUE(ExitedWithLines(newest, 5));
    const auto lines = Lines(newest.out);
    EXPECT_EQ(lines[1], "1\t07 10 11 14 21 26|13\t5000000\t1");
    EXPECT_EQ(lines[2], "2\t07 10 11 14 21 33 01\t200\t4");
    // A ticket without a prize keeps its last column but leaves it empty, so the row still ends in
    // a tab.
    EXPECT_EQ(lines[3], "3\t01 02 03 04 05 06 01\t0\t");
    EXPECT_EQ(lines[4], "4\tbad\t输入错误\t");
    // The draw, the rules it was checked with, the total, and the floating level won priced at an estimate.
    EXPECT_EQ(newest.err,
              "2026133: 07 10 11 14 21 26|13\n奖级规则：双色球 2003001 起\n预计奖金为：5000200元。\n"
              "一等奖的奖金按估算金额计入\n");

    // The same tickets against the draw before: the first now shares only red 21 and wins nothing.
    // As no floating level is won, the line about estimated amounts must be missing from standard
    // error.
    const CliRun older = Cli({"check", "--history", kSsqHistory, "--issue", "2026132"}, input);
    EXPECT_EQ(Lines(older.out)[1], "1\t07 10 11 14 21 26|13\t0\t");
    EXPECT_EQ(older.err, "2026132: 05 09 13 17 18 21|11\n奖级规则：双色球 2003001 起\n预计奖金为：0元。\n");
    EXPECT_EQ(Cli({"check", "--history", kSsqHistory, "--issue", "1999001"}, input).status, 1);
}

TEST(Cli, WheelRowsAndReport) {
    const CliRun rows = Cli({"wheel", "--guarantee", "6-5", "--n", "10", "--cover", "5"});
    ASSERT_TRUE(ExitedWithLines(rows, 4));  // floor(0.23 x 15) + 1
    const auto lines = Lines(rows.out);
    EXPECT_EQ(lines[0], "1 2 3 4 5 6");
    // The row count for the largest n this test has accepted; 26 is refused further down.
    EXPECT_EQ(Lines(Cli({"wheel", "--guarantee", "5-5", "--n", "25"}).out).size(), 11302u);

    const CliRun report = Cli({"wheel", "--report"});
    ASSERT_EQ(report.status, 0);
    const auto reportLines = Lines(report.out);
    // One header and 360 data lines.
    ASSERT_EQ(reportLines.size(), 1u + 60 * 6);
    EXPECT_EQ(reportLines[1], "中6保5\t6\t1\t100%\t1\t1\t1\t100.00%\t100.00%");

    // Three usage errors: a guarantee that is not offered, an n above the range, and no n at all.
    EXPECT_EQ(Cli({"wheel", "--guarantee", "6-4", "--n", "10"}).status, 2);
    EXPECT_EQ(Cli({"wheel", "--guarantee", "6-5", "--n", "26"}).status, 2);
    EXPECT_EQ(Cli({"wheel", "--guarantee", "6-5"}).status, 2);
}

TEST(Cli, ScreenListsAndLabels) {
    // Seven reds give 7 tickets, and one is enough, because any six of the seven share at least
    // five with it. 1 of 7 is the 14.29 percent in the label, which goes to standard error and
    // keeps standard output a plain ticket list.
    const CliRun one = Cli({"screen", "--reds", "1-7", "--blues", "1", "--guarantee", "6-5"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, "01 02 03 04 05 06|01\n");
    EXPECT_NE(one.err.find("缩水后注数:1  缩水比例:14.29"), std::string::npos);

    // Two bankers leave four places for six reds. Each kept ticket leaves out one of the pairs
    // 4-5, 6-7 or 1-2 in reverse reading order of the output. Any other four of the six share
    // three with one of these tickets, which makes five with the bankers.
    const CliRun bankers = Cli({"screen", "--reds", "1,2,4-7", "--bankers", "3,30", "--blues", "1", "--guarantee",
                                "6-5", "--with-bankers", "--num-sep", "2", "--rb-sep", "2"});
    EXPECT_EQ(bankers.out, "03-30-01-02-04-05+01\n03-30-01-02-06-07+01\n03-30-04-05-06-07+01\n");

    const CliRun expansion = Cli({"screen", "--reds", "1-7", "--blues", "1,2"});
    // Without a guarantee nothing is reduced: 7 ways to take six of seven reds, times 2 blues.
    // Index 7 is thus the first ticket of the second blue.
    EXPECT_EQ(Lines(expansion.out).size(), 14u);
    EXPECT_EQ(Lines(expansion.out)[7], "01 02 03 04 05 06|02");  // product: blue in the outer loop

    // These balls all exist, but 26 are more than may be chosen, so the command fails with status
    // 1 and prints no tickets. Ball 34 below does not exist, and that is status 2.
    const CliRun tooMany = Cli({"screen", "--reds", "1-26", "--blues", "1"});
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_TRUE(tooMany.out.empty());
    EXPECT_NE(tooMany.err.find("最多选择25红球"), std::string::npos);

    EXPECT_EQ(Cli({"screen", "--reds", "1-34", "--blues", "1"}).status, 2);
    EXPECT_EQ(Cli({"screen", "--reds", "1-7"}).status, 2);
    EXPECT_EQ(Cli({"screen", "--reds", "1-7", "--blues", "1", "--list", "all"}).status, 2);
    EXPECT_EQ(Cli({"screen", "--reds", "1-8", "--bankers", "9-15", "--blues", "1"}).status, 1);  // seven bankers
}

TEST(Cli, ScreenPrintsWhatTheEngineHolds) {
    // Random blues, a shuffled reduction and water numbers: every random choice
    // goes through the seeded engine, so the same seed gives the same tickets.
    const std::vector<std::string> argv = {"screen",  "--reds", "1-12",   "--bankers",   "5",      "--blues",
                                           "1-4",     "--mode", "random", "--guarantee", "5-4",    "--shuffle",
                                           "--water", "20,21",  "--list", "water",       "--seed", "42"};
    const CliRun run = Cli(argv);
    ASSERT_EQ(run.status, 0) << run.err;

    // Repeats by hand what the arguments ask for. The calls that draw random numbers must come in
    // the same order as in the command, since each draw advances the one generator and a swap
    // would change the tickets after it.
    mirelk::ScreeningEngine engine(42);
    engine.SetExpansionMode(mirelk::ExpansionMode::Random);
    engine.SetGuarantee(mirelk::WheelGuarantee::Hit5Keep4);
    engine.RedRightClick(5);
    // Red 5 is already a banker, so it is skipped although --reds 1-12 names it too.
    for (int r = 1; r <= 12; ++r)
        if (r != 5) engine.RedLeftClick(r);
    for (int b = 1; b <= 4; ++b) engine.BlueClick(b);
    engine.ShuffleReduction();
    engine.WaterChoiceClosed(mirelk::WaterBox::First, 20);
    engine.WaterChoiceClosed(mirelk::WaterBox::Second, 21);
    // Injection comes after both water numbers are chosen; the tickets shown afterwards are what
    // --list water prints.
    ASSERT_TRUE(engine.InjectWaterButton().resultItemCount);
    std::string expected;
    for (const auto& t : engine.shownTickets()) expected += mirelk::FormatTicket(t) + "\n";
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(run.out, expected);
    // A second run builds its state anew, so equal output shows that nothing but the seed decides
    // the choices.
    EXPECT_EQ(Cli(argv).out, run.out);
}

TEST(Cli, ScreenFilterFromConfigFile) {
    const std::string dir = ::testing::TempDir();
    const std::string config = dir + "/mirelk-cli-config";
    {
        std::ofstream file(config, std::ios::binary);
        // Only the sum condition, bounds 21 + 0 .. 21 + 9: sums 21..30.
        file << "[GuoLv]\r\n";
        // Writes all twenty switches, because ReadFilterKeys leaves a missing one at its default,
        // which might be on.
        for (int k = 1; k <= 20; ++k) file << "Check" << k << "=" << (k == 3 ? 1 : 0) << "\r\n";
        // The third condition has index 2, so its bounds are Sel5 and Sel6. They hold list
        // positions, not sums.
        file << "Sel5=0\r\nSel6=9\r\n";
    }
    const CliRun run = Cli({"screen", "--reds", "1-9", "--blues", "1", "--filter", config});
    ASSERT_EQ(run.status, 0) << run.err;
    // The survivors are exactly the unfiltered tickets whose sum is at most 30.
    std::string expected;
    for (const auto& line : Lines(Cli({"screen", "--reds", "1-9", "--blues", "1"}).out)) {
        const auto ticket = mirelk::ParseTicketLine(line);
        ASSERT_TRUE(ticket);
        int sum = 0;
        for (auto r : ticket->reds) sum += r;
        // The lower bound needs no test: the smallest possible sum, 1 + 2 + 3 + 4 + 5 + 6, is
        // already 21.
        if (sum <= 30) expected += line + "\n";
    }
    // Guards against a match of two empty texts, which would prove nothing about the filter.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(Cli({"screen", "--reds", "1-9", "--blues", "1", "--filter", dir + "/missing"}).status, 1);
}

namespace {
// A standard input that fails as reading a directory does: its buffer throws.
class FailingBuffer : public std::streambuf {
protected:
    // The buffer never has characters ready, so the first read lands here. Stream functions such
    // as getline turn the exception into badbit, while code that reads the buffer directly gets
    // the exception itself.
    int_type underflow() override { throw std::ios_base::failure("read error: Is a directory"); }
};

std::string TempPath(const std::string& name) { return ::testing::TempDir() + "/mirelk-cli-" + name; }

std::string WriteTemp(const std::string& name, const std::string& bytes) {
    const std::string path = TempPath(name);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the path is returned. Binary mode keeps CR LF as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
}  // namespace

TEST(CliInput, UnreadableStandardInputIsAnErrorNotACrash) {
    FailingBuffer failing;
    std::istream in(&failing);
    std::ostringstream out, err;
    CommandIo io{in, out, err};
    for (const char* command : {"conditions", "score", "check"}) {
        // The three commands share one set of streams: the old error text must go, and clear()
        // resets the state bits a failed read may have left, so each command meets the failure
        // afresh.
        err.str("");
        in.clear();
        std::vector<std::string> argv = {command};
        // Without a history these two could stop over the missing option before they read any
        // input.
        if (argv[0] != "conditions") argv.insert(argv.end(), {"--history", kSsqHistory});
        EXPECT_EQ(RunCli(argv, io), 1) << command;
        EXPECT_NE(err.str().find("读取标准输入失败"), std::string::npos) << command << ": " << err.str();
    }
}

TEST(CliInput, InputsPastTheirLimitAreRefusedNotCut) {
    // Standard input that is a file larger than the input area holds: refused by
    // its size before anything is read (the stream here is empty).
    std::istringstream in("");
    std::ostringstream out, err;
    CommandIo io{in, out, err, static_cast<long long>(kMaxTicketInputBytes) + 1};
    EXPECT_EQ(RunCli({"check", "--history", kSsqHistory}, io), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("大于 2147483647 字节"), std::string::npos) << err.str();

    // Files by their size (sparse, so nothing is written or read).
    const std::string bigInput = WriteTemp("big-input", "");
    // One byte over the limit, so the test fails if the boundary moves up.
    std::filesystem::resize_file(bigInput, kMaxTicketInputBytes + 1);
    CliRun run = Cli({"score", "--history", kSsqHistory, bigInput});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("大于"), std::string::npos) << run.err;

    const std::string bigConfig = WriteTemp("big-config", "[GuoLv]\r\n");
    std::filesystem::resize_file(bigConfig, mirelk::kMaxIniFileBytes + 1);
    run = Cli({"screen", "--reds", "1-9", "--blues", "1", "--filter", bigConfig});
    EXPECT_EQ(run.status, 1);
    // No tickets at all: the command must not carry on unfiltered when its filter cannot be
    // loaded.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("大于"), std::string::npos) << run.err;

    // A history past its limit says the limit.
    const std::string bigHistory = WriteTemp("big-his.xml", "");
    std::filesystem::resize_file(bigHistory, mirelk::kMaxHistoryFileBytes + 1);
    run = Cli({"stats", "--history", bigHistory});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("文件过大：" + bigHistory + "（超过 268435456 字节）"), std::string::npos) << run.err;
    std::filesystem::remove(bigHistory);

    // Endless devices are no files to read: refused before a byte is read.
    run = Cli({"stats", "--history", "/dev/zero"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("历史数据文件读取失败：不是普通文件：/dev/zero"), std::string::npos) << run.err;
    // Both ways of naming a file are tried, the filter option and the ticket input, and must give
    // the same message.
    for (const char* option : {"--filter", "INPUT"}) {
        std::vector<std::string> argv = {"screen", "--reds", "1-9", "--blues", "1", "--filter", "/dev/zero"};
        if (std::string(option) == "INPUT") argv = {"score", "--history", kSsqHistory, "/dev/zero"};
        run = Cli(argv);
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_NE(run.err.find("文件打开失败: 不是普通文件：/dev/zero"), std::string::npos) << run.err;
    }
    std::filesystem::remove(bigInput);
    std::filesystem::remove(bigConfig);
}

TEST(CliInput, TicketFilesInGb18030AreEchoedAsUtf8) {
    // "07 10 11 14 21 26|13  备注" with the note in GB18030 (备 B1 B8, 注 D7 A2).
    const std::string file = WriteTemp("gb18030.txt", "07 10 11 14 21 26|13  \xB1\xB8\xD7\xA2\r\n");
    const CliRun score = Cli({"score", "--history", kSsqHistory, file});
    ASSERT_EQ(score.status, 0) << score.err;
    const std::string echoed = "1\t07 10 11 14 21 26|13  备注\t";
    EXPECT_EQ(Lines(score.out)[1].substr(0, echoed.size()), echoed);
    const CliRun check = Cli({"check", "--history", kSsqHistory, file});
    ASSERT_EQ(check.status, 0) << check.err;
    // The trailing note is echoed but takes no part in the check, so the ticket still wins the
    // first level.
    EXPECT_EQ(Lines(check.out)[1], "1\t07 10 11 14 21 26|13  备注\t5000000\t1");
    // UTF-8 stays as it is.
    const CliRun utf8 = Cli({"check", "--history", kSsqHistory}, "07 10 11 14 21 26|13  备注\n");
    EXPECT_EQ(Lines(utf8.out)[1], "1\t07 10 11 14 21 26|13  备注\t5000000\t1");
    std::filesystem::remove(file);
}

TEST(CliInput, HistoryWithAByteOrderMarkFindsItsFirstIssue) {
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows;
    // joined to the issue number, \xBF would swallow its digits.
    const std::string history = WriteTemp("bom-his.xml",
                                          "\xEF\xBB\xBF"
                                          "2024001:01 02 03 04 05 06|07\r\n2024002:05 09 13 20 27 33|16\r\n");
    // Asks for the issue on the first line, the one the mark precedes. If the mark were read as
    // part of the number, 2024001 would not be found.
    const CliRun run = Cli({"check", "--history", history, "--issue", "2024001"}, "01 02 03 04 05 06|07\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out)[1], "1\t01 02 03 04 05 06|07\t5000000\t1");
    std::filesystem::remove(history);
}

TEST(CliInput, SeedTakesTheWholeUnsignedRange) {
    const auto screen = [](const std::string& seed) {
        return Cli({"screen", "--reds", "1-7", "--blues", "1-3", "--mode", "random", "--seed", seed});
    };
    // The ends of the unsigned 64-bit range: 0 and 2^64 - 1.
    for (const char* seed : {"0", "18446744073709551615"}) {
        const CliRun run = screen(seed);
        EXPECT_EQ(run.status, 0) << seed << ": " << run.err;
        EXPECT_FALSE(run.out.empty()) << seed;
    }
    // Neighbouring seeds at the top must differ in output, which they would not if large values
    // were clamped to one smaller maximum.
    EXPECT_NE(screen("18446744073709551615").out, screen("18446744073709551614").out);
    // The first is 2^64, one too large. The signs and the leading space are forms that strtoull
    // would accept, so they need refusing on purpose, as do trailing characters and empty text.
    for (const char* seed : {"18446744073709551616", "-1", "+5", " 5", "5x", ""})
        EXPECT_EQ(screen(seed).status, 2) << seed;
}
