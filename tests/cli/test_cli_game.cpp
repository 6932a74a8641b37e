// --game: every command takes it; 大乐透 runs conditions, stats, check, replay
// and history export on its own history (dlt.xml), a history file of the
// other game is refused whole, and the commands that need 大乐透 tickets or prize rules say
// they do not support it yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.h"
#include "cli_env.h"
#include "cli_run.h"
#include "core/fileio.h"
#include "support/scratch_dir.h"

using namespace mirelk::test;

namespace {

// The first `n` cells of a tab-separated row.
std::string Cells(const std::string& row, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; ++i) at = row.find('\t', at + 1);
    return row.substr(0, at);
}

std::vector<std::string> Args(std::vector<std::string> args, const std::string& game) {
    if (!game.empty()) {
        args.push_back("--game");
        args.push_back(game);
    }
    return args;
}
}  // namespace

// Three 大乐透 draws, oldest first: front 35 and the back numbers are counted in
// the game's rows, the two back numbers of each draw alike.
TEST(CliGame, DltStatsRowsAreTheGamesBalls) {
    mirelk::testing::ScratchDir dir;
    const std::string his = dir.Write("dlt.xml",
                                      "07001:01 02 03 34 35|01 12\r\n"
                                      "07002:01 02 03 04 05|06 07\r\n"
                                      "07003:10 20 30 33 35|01 07\r\n")
                                .string();
    const CliRun run = Cli({"stats", "--game", "dlt", "--history", his});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 1u + 35 + 12);
    EXPECT_EQ(Cells(rows[1], 1), "F01");
    EXPECT_EQ(Cells(rows[35], 1), "F35");
    EXPECT_EQ(Cells(rows[36], 1), "B01");
    EXPECT_EQ(Cells(rows[47], 1), "B12");
    // Ball, omission, current omission, longest omission ... Count10.
    EXPECT_EQ(Cells(rows[35], 4), "F35\t0\t0\t1");
    EXPECT_EQ(Cells(rows[34], 4), "F34\t2\t2\t2");
    EXPECT_EQ(Cells(rows[12], 4), "F12\t3\t-1\t0");
    EXPECT_EQ(Cells(rows[36], 4), "B01\t0\t0\t1");
    EXPECT_EQ(Cells(rows[42], 4), "B07\t0\t0\t0");
    EXPECT_EQ(Cells(rows[47], 4), "B12\t2\t2\t2");
    EXPECT_EQ(rows[47].substr(rows[47].size() - 8), "\t1\t1\t1\t1");
    EXPECT_EQ(run.err, "统计窗口: 3 / 3\n");
}

// Each row: a line and its values, the 26 front conditions then the four back ones.
TEST(CliGame, DltConditionsOfTheFrontAndBackNumbers) {
    struct Case {
        std::vector<std::string> extra;
        std::string line;
        std::string values;  // the whole row
    } const cases[] = {
        // 01 05 12 | 20 | 28: zones 3-1-1; differences 4 7 8 11 15 16 19 23 27 (8 twice): AC 9 - 4.
        {{},
         "01 05 12 20 28|03 09",
         "2\t2\t66\t16\t28\t1\t0\t0\t27\t8\t4\t5\t0\t0\t1\t5\t3\t1\t1\t311\t-\t-\t1\t2\t2\t6\t12\t6\t2\t1"},
        // A run 13 14 15, tails 3 4 5 4 5, differences 1 2 9 10 11 20 21 22 (AC 8 - 4), a
        // 0-4-1 spread; both back numbers big and even: sum 22, span 2.
        {{},
         "13 14 15 24 35|10 12",
         "3\t2\t101\t21\t35\t13\t0\t0\t22\t11\t1\t4\t2\t1\t1\t3\t0\t4\t1\t041\t-\t-\t2\t1\t2\t1\t22\t2\t0\t2"},
        // Against a previous draw: 05 and 28 repeat, 12 and 20 are next to 13 and 21.
        {{"--previous", "04 05 13 21 28|01 02"},
         "01 05 12 20 28|03 09",
         "2\t2\t66\t16\t28\t1\t0\t0\t27\t8\t4\t5\t0\t0\t1\t5\t3\t1\t1\t311\t2\t2\t1\t2\t2\t6\t12\t6\t2\t1"},
        {{}, "01 05 12 20 28 33|07", "输入错误"},  // a 双色球 line
        {{}, "01 05 12 20 36|03 09", "输入错误"},  // front beyond 35
        {{}, "01 05 12 20 28|03 13", "输入错误"},  // back beyond 12
        {{}, "01 05 12 20 28|09 09", "输入错误"},  // a back number twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> args = {"conditions", "--game", "dlt"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        args.push_back(c.line);
        const CliRun run = Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto rows = Lines(run.out);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].substr(0, 9), "OddCount\t");
        const std::string back = "\tSumTail\tBackSum\tBackSpan\tBackOddCount\tBackBigCount";
        EXPECT_EQ(rows[0].substr(rows[0].size() - back.size()), back);
        EXPECT_EQ(rows[1], c.values);
    }
    // A --previous that is no 大乐透 draw is wrong usage, with a 大乐透 example.
    const CliRun bad =
        Cli({"conditions", "--game", "dlt", "--previous", "01 05 12 20 28 33|07", "01 05 12 20 28|03 09"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(Has(bad.err, "大乐透开奖号码")) << bad.err;
    // Without --previous the newest draw of the 大乐透 history is the previous draw.
    mirelk::testing::ScratchDir dir;
    const std::string his =
        dir.Write("dlt.xml", "07001:01 02 03 04 05|01 02\r\n07002:04 05 13 21 28|01 02\r\n").string();
    const CliRun newest = Cli({"conditions", "--game", "dlt", "--history", his, "01 05 12 20 28|03 09"});
    ASSERT_EQ(newest.status, 0) << newest.err;
    EXPECT_EQ(Lines(newest.out)[1], cases[2].values);
}

// Without --history a 大乐透 command reads dlt.xml of the data folder, written
// from the bundle when missing, and leaves his.xml alone; export writes it with
// the 大乐透 header.
TEST(CliGame, DltHistoryOfTheDataFolderAndItsExport) {
    mirelk::testing::ScratchDir data;
    const DataFolderEnvironment env("/nonexistent-home", data.path().string());
    const auto folder = data.path() / "Velto" / "Mirelk";
    const CliRun stats = Cli({"stats", "--game", "dlt"});
    ASSERT_EQ(stats.status, 0) << stats.err;
    EXPECT_TRUE(Has(stats.err, "已写入内置开奖数据：" + (folder / "dlt.xml").string())) << stats.err;
    EXPECT_TRUE(Has(stats.err, "统计窗口: 100 / 2950")) << stats.err;
    EXPECT_EQ(mirelk::ReadWholeFile(folder / "dlt.xml").value_or(""), mirelk::ReadWholeFile(kDltHistory).value());
    EXPECT_FALSE(std::filesystem::exists(folder / "his.xml"));
    EXPECT_EQ(stats.out, Cli({"stats", "--game", "dlt", "--history", kDltHistory}).out);

    const CliRun csv = Cli({"history", "export", "--game", "dlt"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto rows = Lines(csv.out);
    ASSERT_EQ(rows.size(), 1u + 2950);
    EXPECT_EQ(rows[0], "\xEF\xBB\xBF期号,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r");
    EXPECT_EQ(rows[1], "07001,22,24,29,31,35,04,11\r");
    EXPECT_EQ(csv.err, "导出2950期\n");

    // A 双色球 command beside it writes and reads its own file.
    const CliRun ssq = Cli({"stats"});
    ASSERT_EQ(ssq.status, 0) << ssq.err;
    EXPECT_EQ(ssq.out, Cli({"stats", "--history", kSsqHistory}).out);
    EXPECT_TRUE(std::filesystem::exists(folder / "his.xml"));
}

// A history file of the other game is refused whole, naming the game it is of,
// exit 1, and nothing is written.
TEST(CliGame, AHistoryOfTheOtherGameIsRefused) {
    mirelk::testing::ScratchDir dir;
    const std::string ssqText = mirelk::ReadWholeFile(kSsqHistory).value();
    const std::string dltText = mirelk::ReadWholeFile(kDltHistory).value();
    const std::string ssqFile = dir.Write("his.xml", ssqText).string();
    const std::string dltFile = dir.Write("dlt.xml", dltText).string();
    const std::string csv =
        dir.Write("in.csv", "期号,红1,红2,红3,红4,红5,红6,蓝\r\n2003001,01,02,03,04,05,06,07\r\n").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } const cases[] = {
        {{"stats", "--game", "dlt", "--history", ssqFile}, "看来是双色球的历史数据，不是大乐透的"},
        {{"conditions", "--game", "dlt", "--history", ssqFile, "01 02 03 04 05|06 07"}, "看来是双色球的历史数据"},
        {{"history", "export", "--game", "dlt", "--history", ssqFile}, "看来是双色球的历史数据"},
        {{"stats", "--history", dltFile}, "看来是大乐透的历史数据，不是双色球的"},
        {{"stats", "--game", "ssq", "--history", dltFile}, "看来是大乐透的历史数据"},
        {{"conditions", "--history", dltFile, "01 02 03 04 05 06|07"}, "看来是大乐透的历史数据"},
        {{"history", "export", "--history", dltFile}, "看来是大乐透的历史数据"},
        {{"history", "import", csv, "--into", dltFile}, "看来是大乐透的历史数据"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Has(run.err, c.says)) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(mirelk::ReadWholeFile(ssqFile).value_or(""), ssqText);
    EXPECT_EQ(mirelk::ReadWholeFile(dltFile).value_or(""), dltText);

    // The data folder's dlt.xml holding 双色球 draws: refused, kept as it is.
    mirelk::testing::ScratchDir data;
    const DataFolderEnvironment env("/nonexistent-home", data.path().string());
    std::filesystem::create_directories(data.path() / "Velto" / "Mirelk");
    const auto own = data.Write("Velto/Mirelk/dlt.xml", "2003001:10 11 12 13 26 28|11\r\n");
    const CliRun run = Cli({"stats", "--game", "dlt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.err, "看来是双色球的历史数据")) << run.err;
    EXPECT_EQ(mirelk::ReadWholeFile(own).value_or(""), "2003001:10 11 12 13 26 28|11\r\n");
}

// Every command takes --game: an unknown game is wrong usage, and so is 大乐透
// for a command that needs its tickets or prize rules, before it reads anything.
TEST(CliGame, UnknownGamesAndCommandsWithoutDlt) {
    for (const auto& command : mirelk::cli::Commands()) {
        SCOPED_TRACE(command.name);
        const CliRun unknown = Cli({command.name, "--game", "kl8"});
        EXPECT_EQ(unknown.status, 2);
        EXPECT_TRUE(Has(unknown.err, "未知的彩种“kl8”")) << unknown.err;
        EXPECT_TRUE(Has(Cli({command.name, "--help"}).out, "--game GAME")) << command.name;
        if (command.playsDlt) continue;
        const CliRun dlt = Cli({command.name, "--game", "dlt"});
        EXPECT_EQ(dlt.status, 2);
        EXPECT_TRUE(Has(dlt.err, "大乐透暂不支持 " + command.name + " 命令（大乐透目前可用：conditions、stats、"))
            << dlt.err;
        EXPECT_EQ(dlt.out, "");
    }
    std::vector<std::string> playing;
    for (const auto& command : mirelk::cli::Commands())
        if (command.playsDlt) playing.push_back(command.name);
    EXPECT_EQ(playing, (std::vector<std::string>{"conditions", "stats", "recommend", "screen", "backtest", "wheel",
                                                 "score", "check", "replay", "odds", "history"}));
}

// history import --game dlt reads a 大乐透 table into a dlt.xml (made when it is
// not there), and a 双色球 table gives no draw and writes nothing.
TEST(CliGame, DltImportIntoItsHistory) {
    mirelk::testing::ScratchDir dir;
    const auto csv = dir.Write("in.csv",
                               "期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2\r\n"
                               "07002,2007-06-02,35,15,22,31,34,12,05\r\n07001,2007-05-30,22,24,29,31,35,04,11\r\n");
    const auto into = dir.path() / "dlt.xml";
    const CliRun import = Cli({"history", "import", csv.string(), "--into", into.string(), "--game", "dlt"});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_TRUE(Has(import.err, "新增2期")) << import.err;
    EXPECT_EQ(mirelk::ReadWholeFile(into.string()).value_or(""),
              "07001:22 24 29 31 35|04 11\r\n07002:15 22 31 34 35|05 12\r\n");

    const auto ssq = dir.Write("ssq.csv", "期号,红1,红2,红3,红4,红5,红6,蓝\r\n2003001,10,11,12,13,26,28,11\r\n");
    const CliRun refused = Cli({"history", "import", ssq.string(), "--into", into.string(), "--game", "dlt"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(mirelk::ReadWholeFile(into.string()).value_or(""),
              "07001:22 24 29 31 35|04 11\r\n07002:15 22 31 34 35|05 12\r\n");
}

// check --game dlt: the rows of the 双色球 check with the 大乐透 levels of the
// version in force at the draw, the counts by level, 追加 as an option.
TEST(CliGame, DltCheckOfRealDraws) {
    const std::string input =
        "02 08 11 30 31|07 02\n02 08 11 16 23 02 07\n01 02 03 04 36|01 02\n16 23 30 31 32|01 03\n";
    const CliRun run = Cli({"check", "--game", "dlt", "--history", kDltHistory, "--issue", "21102"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "序号\t单式\t奖金(元)\t中奖等级\n"
              "1\t02 08 11 30 31|07 02\t200\t6\n"
              "2\t02 08 11 16 23 02 07\t5000000\t1\n"
              "3\t01 02 03 04 36|01 02\t输入错误\t\n"
              "4\t16 23 30 31 32|01 03\t0\t\n");
    EXPECT_EQ(run.err,
              "21102: 02 08 11 16 23|02 07\n奖级规则：大乐透 19019 起\n"
              "注数：一等奖 1，二等奖 0，三等奖 0，四等奖 0，五等奖 0，六等奖 1，七等奖 0，八等奖 0，九等奖 0，未中奖 1"
              "（输入错误 1 行）\n预计奖金为：5000200元。\n一等奖的奖金按估算金额计入\n");

    // 追加: 80 % more of the first prize at 21102, nothing more for the sixth.
    const CliRun additional =
        Cli({"check", "--game", "dlt", "--history", kDltHistory, "--issue", "21102", "--additional"}, input);
    ASSERT_EQ(additional.status, 0) << additional.err;
    EXPECT_EQ(Lines(additional.out)[2], "2\t02 08 11 16 23 02 07\t9000000\t1");
    EXPECT_TRUE(Has(additional.err, "每注均按追加投注计奖\n")) << additional.err;
    EXPECT_TRUE(Has(additional.err, "预计奖金为：9000200元。")) << additional.err;

    // The newest draw by default, with its own version; 14001 with the launch rules.
    const CliRun older =
        Cli({"check", "--game", "dlt", "--history", kDltHistory, "--issue", "14001"}, "05 13 20 23 01|11 12\n");
    EXPECT_EQ(older.out, "序号\t单式\t奖金(元)\t中奖等级\n1\t05 13 20 23 01|11 12\t500\t5\n");
    EXPECT_TRUE(Has(older.err, "奖级规则：大乐透 07001 起\n")) << older.err;
    EXPECT_TRUE(Has(older.err, "五等奖的奖金按估算金额计入")) << older.err;  // the launch rules are unverified
    const CliRun newest = Cli({"check", "--game", "dlt", "--history", kDltHistory}, "01 02 03 04 05|01 02\n");
    EXPECT_EQ(newest.status, 0) << newest.err;
    EXPECT_TRUE(Has(newest.err, "26132: ")) << newest.err;
    EXPECT_TRUE(Has(newest.err, "奖级规则：大乐透 26014 起\n")) << newest.err;

    // 追加 is wrong usage for 双色球; its check is unchanged.
    const CliRun ssq = Cli({"check", "--history", kSsqHistory, "--additional"}, "01 02 03 04 05 06|07\n");
    EXPECT_EQ(ssq.status, 2);
    EXPECT_TRUE(Has(ssq.err, "双色球没有追加投注")) << ssq.err;
    EXPECT_EQ(ssq.out, "");
}

// replay --game dlt: one row per level number of the versions used, each draw
// priced at its own version; 追加 at 3 yuan a ticket a draw.
TEST(CliGame, DltReplayOfTheNewestDraws) {
    // 26132 is 02 09 16 26 35|06 11; 26130 and 26131 share one number with it each.
    const std::string input = "02 09 16 26 35|06 11\n01 02 03 04 05|06 06\n";
    const CliRun run = Cli({"replay", "--game", "dlt", "--history", kDltHistory, "--window", "3"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u);  // the header and the seven levels of the 26014 rules
    EXPECT_EQ(lines[0], "class\thits\texpected\tprize_total");
    EXPECT_EQ(lines[1], "1\t1\t0.0000\t5000000");
    EXPECT_EQ(lines[7], "7\t0\t0.1802\t0");
    EXPECT_EQ(run.err,
              "投注 1 注，回测 3 期，花费 6 元，奖金 5000000 元，回报率 83333333.33%\n奖级规则：大乐透 26014 起\n"
              "一等奖、二等奖、七等奖的奖金按估算金额计入\n输入错误未计入: 1 行\n");

    const CliRun additional =
        Cli({"replay", "--game", "dlt", "--history", kDltHistory, "--window", "3", "--additional"}, input);
    ASSERT_EQ(additional.status, 0) << additional.err;
    EXPECT_TRUE(Has(additional.err, "花费 9 元")) << additional.err;
    EXPECT_TRUE(Has(additional.err, "每注均按追加投注计奖\n")) << additional.err;

    // Over the whole history the four versions are named, and the classes run to nine.
    const CliRun whole = Cli({"replay", "--game", "dlt", "--history", kDltHistory, "--window", "5000"}, input);
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(Lines(whole.out).size(), 10u);
    EXPECT_TRUE(Has(whole.err, "回测 2950 期")) << whole.err;
    EXPECT_TRUE(Has(whole.err, "奖级规则：大乐透 07001 起，14054 起，19019 起，26014 起\n")) << whole.err;

    const CliRun none = Cli({"replay", "--game", "dlt", "--history", kDltHistory}, "01 02 03 04 05 33|07\n");
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(Has(none.err, "5 个不同的前区号码")) << none.err;
    EXPECT_EQ(Cli({"replay", "--history", kSsqHistory, "--additional"}, input).status, 2);
}

// --game ssq is the default: the same bytes with it and without it.
TEST(CliGame, SsqIsTheDefault) {
    const std::vector<std::vector<std::string>> runs = {
        {"stats", "--history", kSsqHistory, "--window", "50"},
        {"conditions", "--history", kSsqHistory, "01 05 12 20 28 33|07", "05 01 12 20 28 33|07"},
        {"history", "export", "--history", kSsqHistory},
        {"recommend", "--history", kSsqHistory},
        {"screen", "--reds", "1-7", "--bankers", "3", "--blues", "1-2", "--filter", "default"},
        {"check", "--history", kSsqHistory},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0]);
        const CliRun plain = Cli(Args(args, ""));
        const CliRun ssq = Cli(Args(args, "ssq"));
        EXPECT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(ssq.status, plain.status);
        EXPECT_EQ(ssq.out, plain.out);
        EXPECT_EQ(ssq.err, plain.err);
    }
}
