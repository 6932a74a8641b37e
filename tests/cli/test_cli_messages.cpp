// What mirelk-cli says, beside its tables: the version, the overview, wrong
// usage, the default history of the user's data folder, and messages that show
// outside input.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "cli/command.h"
#include "cli_env.h"
#include "cli_run.h"
#include "core/conditions.h"
#include "core/fileio.h"
#include "settings/app_settings.h"
#include "support/scratch_dir.h"

using namespace mirelk::test;

namespace {

// The English words of a message, once the names it quotes (the program, its
// commands and options, file paths, the user's own text in “”, KIND names,
// environment variables) are taken out.
std::string EnglishWords(std::string text, const std::string& path) {
    if (!path.empty())
        for (std::size_t at; (at = text.find(path)) != std::string::npos;) text.erase(at, path.size());
    text = std::regex_replace(text, std::regex("“[^”]*”"), "");
    text = std::regex_replace(text, std::regex("mirelk-cli( [a-z]+)?"), "");
    text = std::regex_replace(text, std::regex("--[a-z-]+( [A-Z]+)?"), "");
    text = std::regex_replace(
        text,
        std::regex(
            "\\b(import|export|product|sequential|random|expansion|reduction|"
            "water|default|config|history|GuoLv|KIND|LIST|MIN|MAX|FILE|INPUT|TICKETS|Sum|HOME|XDG_DATA_HOME|UTF)\\b"),
        "");
    std::string words;
    const std::regex word("[A-Za-z]{3,}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        words += it->str() + " ";
    return words;
}
}  // namespace

TEST(CliMessages, VersionAndAWholeOverviewLinePerCommand) {
    const CliRun version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("mirelk-cli ") + mirelk::kDefaultVersion + "\n");

    // Each command's line of the overview is the first sentence of its help, whole.
    const CliRun overview = Cli({"--help"});
    for (const auto& command : mirelk::cli::Commands()) {
        const std::string first = command.description.substr(0, command.description.find('\n'));
        SCOPED_TRACE(command.name);
        EXPECT_EQ(first.back(), '.');
        EXPECT_TRUE(Has(overview.out, "  " + command.name)) << overview.out;
        EXPECT_TRUE(Has(overview.out, first + "\n")) << overview.out;
    }
}

// Wrong usage, a missing required option among it, is exit status 2; every
// message is Chinese, as the window's.
TEST(CliMessages, WrongUsageExitsTwoAndEveryMessageIsChinese) {
    mirelk::testing::ScratchDir dir;
    const auto noFolder = DataFolderEnvironment::None();
    const std::string missing = (dir.path() / "none" / "his.xml").string();
    const auto notHistory = dir.Write("not-history.txt", "this is no history\n").string();
    const auto noConditions = dir.Write("no-conditions.ini", "[Sys]\r\nFenXiTimes=100\r\n").string();
    const auto csv =
        dir.Write("in.csv", "期号,红1,红2,红3,红4,红5,红6,蓝\r\n2003001,10,11,12,13,26,28,11\r\n").string();
    const struct {
        std::vector<std::string> argv;
        int status;
        std::string path;  // a path the message may name
    } cases[] = {
        {{"stats"}, 2, ""},
        {{"history", "export"}, 2, ""},
        {{"screen", "--reds", "1-9"}, 2, ""},
        {{"wheel", "--n", "8"}, 2, ""},
        {{"stats", "--window"}, 2, ""},
        {{"stats", "--history", kSsqHistory, "--window", "ten"}, 2, ""},
        {{"stats", "--history", kSsqHistory, "--nonsense"}, 2, ""},
        {{"screen", "--reds", "1-40", "--blues", "1"}, 2, ""},
        {{"screen", "--reds", "1-9", "--blues", "1", "--allow", "Sum=abc"}, 2, ""},
        {{"backtest", "--history", kSsqHistory, "--group", "1,2:9-9"}, 2, ""},
        {{"wheel", "--guarantee", "7-7", "--n", "8"}, 2, ""},
        {{"history", "import", csv, "--history", kSsqHistory}, 2, csv},
        {{"nonsense"}, 2, ""},
        {{"stats", "--history", missing}, 1, missing},
        {{"stats", "--history", notHistory}, 1, notHistory},
        {{"check", "--history", kSsqHistory, "--issue", "1999001"}, 1, ""},
        {{"history", "import", csv, "--into", missing}, 1, missing},
        {{"history", "import", missing}, 1, missing},
        {{"backtest", "--history", kSsqHistory, "--filter", noConditions}, 1, noConditions},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.argv, "");
        SCOPED_TRACE(c.argv[0] + " " + (c.argv.size() > 1 ? c.argv[1] : ""));
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(EnglishWords(run.err, c.path), "") << run.err;
    }

    // A file that is no history says so, and asks for no reinstall.
    const CliRun stats = Cli({"stats", "--history", notHistory});
    EXPECT_TRUE(Has(stats.err, notHistory + " 不是历史数据文件")) << stats.err;
    EXPECT_FALSE(Has(stats.err, "请重新安装软件")) << stats.err;
    // A history written as the import's target says what failed, in Chinese first.
    const CliRun into = Cli({"history", "import", csv, "--into", missing});
    EXPECT_TRUE(Has(into.err, "行\n历史数据文件写入失败：文件不存在：" + missing + "\n")) << into.err;
}

// Without --history a command reads his.xml of the user's data folder, the
// window's per-user folder, written there from the bundled history when missing.
TEST(CliMessages, WithoutHistoryTheDataFolderHoldsTheBundledHistory) {
    const std::string bundled = mirelk::ReadWholeFile(kSsqHistory).value();
    const CliRun given = Cli({"stats", "--history", kSsqHistory});
    ASSERT_EQ(given.status, 0) << given.err;
    {
        mirelk::testing::ScratchDir data;
        const DataFolderEnvironment env("/nonexistent-home", data.path().string());
        const auto file = data.path() / "Velto" / "Mirelk" / "his.xml";
        const CliRun first = Cli({"stats"});
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, given.out);
        EXPECT_TRUE(Has(first.err, "已写入内置开奖数据：" + file.string())) << first.err;
        EXPECT_EQ(mirelk::ReadWholeFile(file).value_or(""), bundled);

        // The user's own history is read as it is, never replaced.
        const std::string own = "2003001:10 11 12 13 26 28|11\r\n";
        data.Write("Velto/Mirelk/his.xml", own);
        const CliRun second = Cli({"history", "export"});
        EXPECT_EQ(second.status, 0) << second.err;
        EXPECT_EQ(second.err, "导出1期\n");
        EXPECT_EQ(mirelk::ReadWholeFile(file).value_or(""), own);
    }
    {
        // Without XDG_DATA_HOME, the folder is below HOME.
        mirelk::testing::ScratchDir home;
        const DataFolderEnvironment env(home.path().string(), "");
        const CliRun run = Cli({"recommend"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(home.Read(".local/share/Velto/Mirelk/his.xml"), bundled);
    }
}

// Outside input in a message: no control byte reaches the terminal, and a cell
// of millions of digits is cut.
TEST(CliMessages, BadCellsAreEscapedAndCut) {
    mirelk::testing::ScratchDir dir;
    const std::string digits(5'000'000, '0');
    const auto his = dir.Write("his.xml", "2003001:" + digits + "10 11 12 13 26 28|11\r\n").string();
    const auto csv = dir.Write("in.csv", std::string("期号,红1,红2,红3,红4,红5,红6,蓝\r\n"
                                                     "2003001,01,02,03,04,05,06,07\r\n"
                                                     "20\x1b[2J") +
                                             std::string(1, '\0') + "3002,01,02,03,04,05,06,07\r\n");
    const CliRun run = Cli({"history", "import", csv.string(), "--into", his});
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 400);
    EXPECT_LT(run.err.size(), 1000u);
    EXPECT_EQ(run.err.find('\0'), std::string::npos);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_TRUE(Has(run.err, "20\\x1B[2J\\x003002")) << run.err;
    EXPECT_TRUE(Has(run.err, "原为 " + std::string(40, '0') + "…，文件为 01 02 03 04 05 06|07")) << run.err;

    const CliRun check = Cli({"check", "--history", his, "--issue", std::string("x\ty")}, "");
    EXPECT_TRUE(Has(check.err, "期号“x\\x09y”不在历史数据中")) << check.err;
}

// The manual page tells every condition by the name the commands use, every
// option of every command, and how the inputs are decoded.
TEST(CliMessages, ManualPageTellsEveryConditionAndOption) {
    const auto page = mirelk::ReadWholeFile(std::string(MIRELK_RES_DIR) + "/../packaging/man/mirelk-cli.1.in");
    ASSERT_TRUE(page);
    for (int k = 0; k < mirelk::kConditionCount; ++k) {
        const std::string name(mirelk::Info(mirelk::KindAt(k)).name);
        // A term of the CONDITIONS list: `.BR OddCount " (奇数个数, 0..6)"`.
        EXPECT_TRUE(Has(*page, " " + name + " \"")) << name;
    }
    for (const auto& command : mirelk::cli::Commands())
        for (const auto& option : command.options) {
            std::string roff = "\\-\\-";
            for (char c : option.name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
            EXPECT_TRUE(Has(*page, roff)) << command.name << " --" << option.name;
        }
    for (const char* text : {"UTF\\-16", "\\-\\-version", "\\-\\-game", "dlt.xml", "Velto/Mirelk", "26"})
        EXPECT_TRUE(Has(*page, text)) << text;
}
