// mirelk-cli backtest and screen --funnel: the engine's figures, printed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "cli/command.h"
#include "cli_env.h"
#include "cli_run.h"
#include "core/condition_backtest.h"
#include "screening/backtest_texts.h"
#include "screening/dlt_filter.h"
#include "screening/screening_engine.h"
#include "settings/app_settings.h"
#include "settings/ini_document.h"
#include "support/scratch_dir.h"

using namespace mirelk;

namespace {
// MIRELK_RES_DIR must expand to a string literal. The tests read this 双色球 history in place and
// never write to it; the 大乐透 test passes it on purpose as the history of the wrong game.
const std::string kBundledHistory = std::string(MIRELK_RES_DIR) + "/his.xml";

using test::Cli;
using test::CliRun;

// Splits one output row at its tabs. An empty field between two tabs is kept, but getline yields
// nothing after a final tab, so "a\tb\t" gives two fields. That is why a row whose last column,
// allowed, is empty counts 7 fields under a header of 8 names. Check the size before reading index
// 7.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
    return fields;
}

// Goes through the stored settings' defaults, while the screen tests below build their default
// with DefaultConditionFilter. The backtest tests compare this filter with a command run that was
// given no --filter.
ConditionFilter DefaultFilter() { return FilterOfSettings(FilterSettings::Defaults(GameId::Ssq)); }
}  // namespace

// The default bounds on the bundled history: the command prints what the engine
// computes, row by row, and the all-conditions line.
TEST(CliBacktest, DefaultBoundsGiveTheEnginesFigures) {
    DrawHistory history;
    ASSERT_TRUE(history.LoadFile(kBundledHistory).ok);
    // Both windows go to the command and to the engine, so a command that ignored --window could
    // not match both sets of figures.
    for (int window : {100, 1000}) {
        SCOPED_TRACE(window);
        const CliRun run = Cli({"backtest", "--history", kBundledHistory, "--window", std::to_string(window)});
        ASSERT_EQ(run.status, 0) << run.err;
        // The expected figures come from a direct engine call on the same file, so the test holds
        // no figures of its own that would age with the history.
        const auto engine = RunConditionBacktest(DefaultFilter(), history, window);
        const auto lines = cli::SplitLines(run.out);
        // One header line, then one row per condition. This is an ASSERT because the loop below
        // indexes lines up to kConditionCount.
        ASSERT_EQ(lines.size(), 1u + kConditionCount);
        EXPECT_EQ(lines[0], "condition\tenabled\tlower\tupper\tpassed\tshare\tmarginal_rejects\tallowed");
        for (int k = 0; k < kConditionCount; ++k) {
            const auto fields = Fields(lines[static_cast<size_t>(k + 1)]);
            // The default filter works by bounds, so the allowed column is empty and Fields drops
            // it, leaving 7 of the 8 columns.
            ASSERT_EQ(fields.size(), 7u);
            const auto& figure = engine.conditions[static_cast<size_t>(k)];
            // Row k + 1 belongs to KindAt(k), so the order of the rows is checked along with their
            // names.
            EXPECT_EQ(fields[0], Info(KindAt(k)).name);
            EXPECT_EQ(fields[1], Info(KindAt(k)).onByDefault ? "1" : "0");
            EXPECT_EQ(fields[4], std::to_string(figure.passedAlone));
            EXPECT_EQ(fields[6], std::to_string(figure.marginalRejects));
        }
        // The table goes to standard output and the all-conditions sentence to standard error. The
        // whole of standard error is compared, so an additional message there fails the test.
        EXPECT_EQ(run.err, screening_texts::BacktestFilterTip(engine) + "\n");
        // Guards against an empty comparison: at least one judged draw must fail, or a filter that
        // did nothing would pass as well.
        EXPECT_LT(engine.passedAll, engine.judged);
    }
    // The sum row: bounds 60..160; the zone codes print as the page shows them.
    const auto lines = cli::SplitLines(Cli({"backtest", "--history", kBundledHistory}).out);
    // The 1 skips the header, and Index gives the condition's place among the rows. Column 2 is
    // the lower bound and column 3 the upper.
    EXPECT_EQ(Fields(lines[1 + Index(ConditionKind::Sum)])[2], "60");
    EXPECT_EQ(Fields(lines[1 + Index(ConditionKind::Sum)])[3], "160");
    // The code keeps its three digits as text; printed as a plain number it would be "6".
    EXPECT_EQ(Fields(lines[1 + Index(ConditionKind::ZoneRatio)])[2], "006");
}

// The two extremes of the summary: no condition enabled, so all 50 draws pass, and a single
// condition that no draw meets, so none does.
TEST(CliBacktest, FilterNoneAndConfigFile) {
    const CliRun none = Cli({"backtest", "--history", kBundledHistory, "--window", "50", "--filter", "none"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.err, "近50期开奖号码中有 50 期 (100.0%) 能通过当前全部条件\n");
    const auto noneLines = cli::SplitLines(none.out);
    ASSERT_EQ(noneLines.size(), 1u + kConditionCount);
    // Starts at 1 to pass over the header. With the filter none, each condition still has its row,
    // marked 0 in the enabled column.
    for (size_t i = 1; i < noneLines.size(); ++i) EXPECT_EQ(Fields(noneLines[i])[1], "0");

    // Only the sum, bounds 21..30: no real draw has so small a sum.
    const std::string config = ::testing::TempDir() + "/mirelk-cli-backtest-config";
    {
        // The inner braces close the stream, and so flush it, before the command opens the file.
        // Binary mode keeps the \r\n line ends exactly as written.
        std::ofstream file(config, std::ios::binary);
        file << "[GuoLv]\r\n";
        // All twenty switches are written out, so the result does not lean on what an absent key
        // means. Only Check3 is 1, and the row checked below shows that it is the Sum.
        for (int k = 1; k <= 20; ++k) file << "Check" << k << "=" << (k == 3 ? 1 : 0) << "\r\n";
        // The stored values are offsets from 21, the smallest sum of six different numbers
        // (1+2+3+4+5+6). So 0 stands for the lower bound 21 and 9 for the upper bound 30, as the
        // row below prints them.
        file << "Sel5=0\r\nSel6=9\r\n";
    }
    const CliRun sum = Cli({"backtest", "--history", kBundledHistory, "--window", "50", "--filter", config});
    ASSERT_EQ(sum.status, 0) << sum.err;
    EXPECT_EQ(sum.err, "近50期开奖号码中有 0 期 (0.0%) 能通过当前全部条件\n");
    const auto row = Fields(cli::SplitLines(sum.out)[1 + Index(ConditionKind::Sum)]);
    // With the Sum the only enabled condition, each of the 50 draws is rejected by it and by
    // nothing else, so passed is 0 and marginal_rejects is the full 50. The empty allowed column
    // is dropped by Fields, hence seven entries.
    EXPECT_EQ(row, (std::vector<std::string>{"Sum", "1", "21", "30", "0", "0.0%", "50"}));
}

// Two exit codes are kept apart: 2 for a command line that cannot be understood or lacks
// something, 1 for a well-formed command whose file cannot be read.
TEST(CliBacktest, WrongUsageAndUnreadableFiles) {
    EXPECT_EQ(Cli({"backtest", "--history", kBundledHistory, "--window", "ten"}).status, 2);
    EXPECT_EQ(Cli({"backtest", "--history", kBundledHistory, "extra"}).status, 2);
    {
        // With neither --history nor a data folder there is no history to fall back on, which
        // counts as wrong usage and not as a failed read. The braces limit this environment to the
        // one run.
        const auto noFolder = mirelk::test::DataFolderEnvironment::None();
        EXPECT_EQ(Cli({"backtest"}).status, 2);
    }
    EXPECT_EQ(Cli({"backtest", "--history", "/nonexistent/his.xml"}).status, 1);
    const CliRun missing = Cli({"backtest", "--history", kBundledHistory, "--filter", "/nonexistent/config"});
    EXPECT_EQ(missing.status, 1);
    // The message must carry both the reason and the path, so that the user can tell which of the
    // two files failed.
    EXPECT_NE(missing.err.find("文件打开失败: 文件不存在：/nonexistent/config"), std::string::npos) << missing.err;
}

TEST(CliBacktest, FilterFilesAreBoundedAndMustBeRegular) {
    // /dev/zero grew without end; a FIFO blocked for ever; an over-long file
    // (sparse) was read whole. Each is refused before a byte is read.
    const std::string fifo = ::testing::TempDir() + "/mirelk-backtest-fifo";
    // A FIFO left by an earlier run that was cut short would make mkfifo fail, since it does not
    // replace an existing name.
    std::remove(fifo.c_str());
    // Nothing ever opens the writing end, so a command that opened this for plain reading would
    // hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = ::testing::TempDir() + "/mirelk-backtest-big-config";
    // The temporary stream closes at the end of the statement, so the header is on disk before the
    // file is resized.
    std::ofstream(big, std::ios::binary) << "[GuoLv]\r\n";
    // One byte over the limit, the smallest size that must be refused. The file starts with a
    // valid section header, so its size is the only reason left for refusing it.
    std::filesystem::resize_file(big, kMaxIniFileBytes + 1);
    const struct {
        std::string filter;
        std::string says;
    } cases[] = {
        {"/dev/zero", "不是普通文件：/dev/zero"},
        {fifo, "不是普通文件：" + fifo},
        {big, "大于 " + std::to_string(kMaxIniFileBytes) + " 字节"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli({"backtest", "--history", kBundledHistory, "--filter", c.filter});
        // These checks are EXPECT, not ASSERT: the remaining cases still run after a failure, and
        // the removal of the files below is reached.
        EXPECT_EQ(run.status, 1) << c.filter;
        EXPECT_EQ(run.out, "") << c.filter;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    std::remove(fifo.c_str());
    std::remove(big.c_str());
}

// screen --funnel: the engine's funnel lines on standard error, after the labels;
// they add up to the tickets the filter removed.
TEST(CliScreenFunnel, PrintsTheFunnelOfTheRun) {
    const CliRun run = Cli({"screen", "--reds", "1-14", "--blues", "1,2", "--filter", "default", "--funnel"});
    ASSERT_EQ(run.status, 0) << run.err;

    ScreeningEngine engine(1);
    // Must come before FilterCommand, as the funnel is collected while the filter runs; funnel()
    // is dereferenced afterwards.
    engine.SetKeepFunnel(true);
    // The same choice as --reds 1-14 --blues 1,2, made click by click. The two must stay in step,
    // or the comparison below means nothing.
    for (int r = 1; r <= 14; ++r) engine.RedLeftClick(r);
    engine.BlueClick(1);
    engine.BlueClick(2);
    // A status that tests false means that the filter ran without an error.
    ASSERT_FALSE(engine.FilterCommand(FilterSource::Expansion, DefaultConditionFilter()).status);
    const auto lines = screening_texts::FunnelLines(*engine.funnel());
    ASSERT_FALSE(lines.empty());
    std::string tail;
    for (const auto& line : lines) tail += line + "\n";
    // Without this check a shorter standard error would make the unsigned subtraction below wrap
    // round, and substr would throw instead of giving a readable failure.
    ASSERT_GE(run.err.size(), tail.size());
    // Only the end is compared, because the command writes its labels to standard error first.
    EXPECT_EQ(run.err.substr(run.err.size() - tail.size()), tail);
    const auto& removed = engine.funnel()->removed;
    // Each removed ticket must be counted exactly once: the funnel's counts add up to the expanded
    // tickets less the filtered ones. A ticket counted under two conditions would break the sum.
    EXPECT_EQ(std::accumulate(removed.begin(), removed.end(), 0), engine.expandedCount() - engine.filteredCount());
    // The screen command prints one ticket a line and no header, unlike the backtest, so the line
    // count is the ticket count.
    EXPECT_EQ(static_cast<int>(cli::SplitLines(run.out).size()), engine.filteredCount());

    // Without the option no funnel is printed; without a filter it is wrong usage.
    const CliRun plain = Cli({"screen", "--reds", "1-14", "--blues", "1,2", "--filter", "default"});
    EXPECT_EQ(plain.err.find("剔除"), std::string::npos);
    EXPECT_EQ(Cli({"screen", "--reds", "1-14", "--blues", "1", "--funnel"}).status, 2);
}

// --tolerance K: the backtest and the screen run of a filter that lets a draw or
// ticket fail up to K conditions, the same as the engine's; out of 0..3 it is
// wrong usage, and a config file's RongCuo applies unless the option overrides it.
TEST(CliTolerance, BacktestAndScreenFollowTheEngine) {
    DrawHistory history;
    ASSERT_TRUE(history.LoadFile(kBundledHistory).ok);
    // Both ends of the accepted range and a value between them.
    for (int tolerance : {0, 1, 3}) {
        SCOPED_TRACE(tolerance);
        const CliRun run = Cli(
            {"backtest", "--history", kBundledHistory, "--window", "500", "--tolerance", std::to_string(tolerance)});
        ASSERT_EQ(run.status, 0) << run.err;
        ConditionFilter filter = DefaultFilter();
        filter.tolerance = tolerance;
        const auto engine = RunConditionBacktest(filter, history, 500);
        EXPECT_EQ(run.err, screening_texts::BacktestFilterTip(engine) + "\n");
        const auto lines = cli::SplitLines(run.out);
        ASSERT_EQ(lines.size(), 1u + kConditionCount);
        for (int k = 0; k < kConditionCount; ++k)
            EXPECT_EQ(Fields(lines[static_cast<size_t>(k + 1)])[6],
                      std::to_string(engine.conditions[static_cast<size_t>(k)].marginalRejects));
    }

    const CliRun screen =
        Cli({"screen", "--reds", "2-9,22-29", "--blues", "3", "--filter", "default", "--tolerance", "1", "--funnel"});
    ASSERT_EQ(screen.status, 0) << screen.err;
    ScreeningEngine engine(1);
    engine.SetKeepFunnel(true);
    // The numbers of --reds 2-9,22-29 written out: two runs of eight, sixteen reds in all.
    for (int r : {2, 3, 4, 5, 6, 7, 8, 9, 22, 23, 24, 25, 26, 27, 28, 29}) engine.RedLeftClick(r);
    engine.BlueClick(3);
    ASSERT_FALSE(engine.FilterCommand(FilterSource::Expansion, DefaultConditionFilter(1)).status);
    std::string expected;
    // The whole output is compared as one string, so the order of the tickets and their format
    // count as well as which tickets remain.
    for (const auto& t : engine.shownTickets()) expected += FormatTicket(t) + "\n";
    EXPECT_EQ(screen.out, expected);
    EXPECT_NE(screen.err.find("容错 1：至多 1 个条件不符"), std::string::npos);
    const CliRun strict = Cli({"screen", "--reds", "2-9,22-29", "--blues", "3", "--filter", "default"});
    // The strict run must keep some tickets; otherwise the next comparison would hold merely
    // because its left side is 0.
    EXPECT_LT(0u, cli::SplitLines(strict.out).size());
    // The options differ only in the tolerance, so the additional tickets are those that fail
    // exactly one condition.
    EXPECT_LT(cli::SplitLines(strict.out).size(), cli::SplitLines(screen.out).size());

    // RongCuo=3 of a config file; --tolerance 0 overrides it.
    const std::string config = ::testing::TempDir() + "/mirelk-cli-tolerance-config";
    std::ofstream(config, std::ios::binary) << "[GuoLv]\r\nRongCuo=3\r\n";
    const CliRun fromFile = Cli({"backtest", "--history", kBundledHistory, "--window", "500", "--filter", config});
    EXPECT_NE(fromFile.err.find("（容错 3"), std::string::npos) << fromFile.err;
    const CliRun overridden =
        Cli({"backtest", "--history", kBundledHistory, "--window", "500", "--filter", config, "--tolerance", "0"});
    // At tolerance 0 the summary does not mention the tolerance at all, so the absence of the word
    // shows that the option won over the file's 3.
    EXPECT_EQ(overridden.err.find("容错"), std::string::npos) << overridden.err;

    // 4 and -1 lie just outside 0..3; the other two are not numbers, and an empty value must not
    // be read as 0.
    for (const char* bad : {"4", "-1", "one", ""}) {
        EXPECT_EQ(Cli({"backtest", "--history", kBundledHistory, "--tolerance", bad}).status, 2) << bad;
        EXPECT_EQ(Cli({"screen", "--reds", "1-7", "--blues", "1", "--filter", "default", "--tolerance", bad}).status, 2)
            << bad;
    }
    EXPECT_EQ(Cli({"screen", "--reds", "1-7", "--blues", "1", "--tolerance", "1"}).status, 2);  // no filter
}

// --allow KIND=LIST and --group LIST:MIN-MAX: the screen run equals the
// engine's run with that filter; --filter none --allow filters by the sets
// alone; the backtest prints the sets and the groups' rows.
TEST(CliSetsAndGroups, ScreenAndBacktestFollowTheEngine) {
    const CliRun screen = Cli({"screen", "--reds", "1-14", "--blues", "1", "--filter", "none", "--allow",
                               "Sum=40-60,70", "--allow", "ZoneRatio=420,330", "--group", "1,3,5,7:1-2"});
    ASSERT_EQ(screen.status, 0) << screen.err;
    ConditionFilter filter;
    // --allow both switches the condition on and selects the set in place of the bounds. Starting
    // from an empty filter, the two flags have to be set by hand here.
    filter[ConditionKind::Sum].enabled = true;
    filter[ConditionKind::Sum].useAllowed = true;
    // The range includes both ends: 40-60 gives 21 values, and the single 70 makes 22.
    for (int v = 40; v <= 60; ++v) filter[ConditionKind::Sum].allowed.push_back(v);
    filter[ConditionKind::Sum].allowed.push_back(70);
    filter[ConditionKind::ZoneRatio].enabled = true;
    filter[ConditionKind::ZoneRatio].useAllowed = true;
    // The option names 420 first, while the set here is in ascending order; the order in which the
    // user types the codes must not change the tickets.
    filter[ConditionKind::ZoneRatio].allowed = {330, 420};
    // Bit n of the mask stands for the number n, so bit 0 stays unused. The last two members are
    // the least and the most hits, 1 and 2.
    filter.groups.push_back(NumberGroup{(1ull << 1) | (1ull << 3) | (1ull << 5) | (1ull << 7), 1, 2});
    ScreeningEngine engine(1);
    for (int r = 1; r <= 14; ++r) engine.RedLeftClick(r);
    engine.BlueClick(1);
    ASSERT_FALSE(engine.FilterCommand(FilterSource::Expansion, filter).status);
    // These two checks make sure that the filter removes some tickets but not all, so equal
    // outputs say something about it.
    ASSERT_GT(engine.filteredCount(), 0);
    ASSERT_LT(engine.filteredCount(), engine.expandedCount());
    std::string expected;
    for (const auto& t : engine.shownTickets()) expected += FormatTicket(t) + "\n";
    EXPECT_EQ(screen.out, expected);

    const CliRun backtest = Cli({"backtest", "--history", kBundledHistory, "--window", "300", "--allow", "SumTail=0-4",
                                 "--group", "1-11:1-3", "--group", "30-33:0"});
    ASSERT_EQ(backtest.status, 0) << backtest.err;
    const auto lines = cli::SplitLines(backtest.out);
    // The two --group options add two rows after those of the conditions.
    ASSERT_EQ(lines.size(), 1u + kConditionCount + 2);
    const auto tail = Fields(lines[1 + Index(ConditionKind::SumTail)]);
    EXPECT_EQ(tail[1], "1");
    EXPECT_EQ(tail[7], "0-4");
    EXPECT_EQ(Fields(lines[1 + kConditionCount])[0], "Group1");
    // A single count after the colon is both the least and the most: 30-33:0 comes back as
    // 30-33:0-0. This is the second group's row, hence the 2.
    EXPECT_EQ(Fields(lines[2 + kConditionCount])[7], "30-33:0-0");
}

// A malformed --allow or --group is wrong usage: the message names the
// condition (or group) and the bad token, and nothing is printed or filtered.
TEST(CliSetsAndGroups, MalformedListsChangeNothing) {
    // options holds the arguments under test; each string in named must appear in the error
    // message.
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> named;
    };
    // Each value is well formed but impossible, or not well formed at all. Six reds cannot hold 7
    // odd numbers; the digits of 331 add up to 7, where those of 330 and 420 add up to 6; a group
    // of two numbers cannot give 3 hits. The second case puts a good option before the bad one,
    // which must not save the run.
    const Case cases[] = {
        {{"--allow", "Sum=90-1x0"}, {"Sum", "90-1x0"}},
        {{"--allow", "Sum=90-110", "--allow", "ZoneRatio=331"}, {"ZoneRatio", "331"}},
        {{"--allow", "Summe=90"}, {"Summe"}},
        {{"--allow", "OddCount=7"}, {"OddCount", "“7”"}},
        // A zone-code range that holds no code would remove every ticket.
        {{"--allow", "ZoneRatio=13-14"}, {"ZoneRatio", "“13-14”", "区间比"}},
        {{"--group", "1,5,40:1-2"}, {"40"}},
        {{"--group", "1,5:3-9"}, {"3-9"}},
    };
    for (const Case& c : cases) {
        for (const char* command : {"screen", "backtest"}) {
            std::vector<std::string> argv = {command};
            if (std::string(command) == "screen") {
                argv.insert(argv.end(), {"--reds", "1-10", "--blues", "1", "--filter", "default"});
            } else {
                argv.insert(argv.end(), {"--history", kBundledHistory});
            }
            argv.insert(argv.end(), c.options.begin(), c.options.end());
            const CliRun run = Cli(argv);
            // The inner parentheses are needed: " " + a std::string is a string, whereas command +
            // " " would add two pointers and not compile.
            SCOPED_TRACE(command + (" " + c.options.back()));
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            for (const std::string& word : c.named) EXPECT_NE(run.err.find(word), std::string::npos) << run.err;
        }
    }
    // A filter file whose stored set does not parse is refused the same way.
    const std::string file = ::testing::TempDir() + "/mirelk-bad-set.ini";
    {
        std::ofstream out(file, std::ios::binary);
        out << "[GuoLv]\r\nAllow3=90-abc\r\n";
    }
    const CliRun run = Cli({"backtest", "--history", kBundledHistory, "--filter", file});
    // The status is 1 here, not 2 as for the same mistake in an option: the command line itself is
    // in order and the file is at fault.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("90-abc"), std::string::npos) << run.err;
    {
        // Opening the stream again truncates the file, so the earlier Allow3 line is gone and only
        // the zone codes can cause the refusal.
        std::ofstream out(file, std::ios::binary);
        out << "[GuoLv]\r\nAllow20=13-14\r\n";
    }
    const CliRun zone = Cli({"backtest", "--history", kBundledHistory, "--filter", file});
    EXPECT_EQ(zone.status, 1);
    EXPECT_NE(zone.err.find("13-14"), std::string::npos) << zone.err;
    std::remove(file.c_str());
}

// A filter file without the condition section is refused, not read as the
// default filter; the section's name is matched as the window matches it.
TEST(CliSetsAndGroups, FilterFileWithoutConditionsIsRefused) {
    const std::string file = ::testing::TempDir() + "/mirelk-no-guolv.ini";
    // Three ways to lack the section: a file with another section only, an empty file, and a
    // condition key that stands under no section header.
    for (const char* text : {"[Sys]\r\nFenXiTimes=100\r\n", "", "Check1=0\r\n"}) {
        {
            std::ofstream out(file, std::ios::binary);
            out << text;
        }
        for (const char* command : {"screen", "backtest"}) {
            std::vector<std::string> argv = {command, "--filter", file};
            if (std::string(command) == "screen") {
                argv.insert(argv.end(), {"--reds", "1-10", "--blues", "1"});
            } else {
                argv.insert(argv.end(), {"--history", kBundledHistory});
            }
            const CliRun run = Cli(argv);
            SCOPED_TRACE(std::string(command) + " " + text);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("[GuoLv]"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        }
    }
    {
        std::ofstream out(file, std::ios::binary);
        // The same key under a lower-case section name is accepted, so the match ignores case.
        out << "[guolv]\r\nCheck1=0\r\n";
    }
    EXPECT_EQ(Cli({"backtest", "--history", kBundledHistory, "--filter", file}).status, 0);
    std::remove(file.c_str());
}

// The previous draw of the conditions command: --previous LINE, or the newest
// draw of --history FILE.
TEST(CliSetsAndGroups, ConditionsTakeThePreviousDraw) {
    DrawHistory history;
    ASSERT_TRUE(history.LoadFile(kBundledHistory).ok);
    // The draws are stored oldest first, so the last index is the newest draw. This text is what
    // --previous receives below.
    const std::string newest = history.NumbersText(history.Count() - 1);
    const CliRun byHistory = Cli({"conditions", "--history", kBundledHistory, "03 09 14 20 27 33|05"});
    const CliRun byLine = Cli({"conditions", "--previous", newest, "03 09 14 20 27 33|05"});
    ASSERT_EQ(byHistory.status, 0) << byHistory.err;
    EXPECT_EQ(byHistory.out, byLine.out);
    const auto header = Fields(cli::SplitLines(byLine.out)[0]);
    // The names are taken from the end of the header, so columns added before them do not disturb
    // the check; one appended after them would.
    const std::vector<std::string> appended(header.end() - 6, header.end());
    EXPECT_EQ(appended, (std::vector<std::string>{"RepeatCount", "NeighbourCount", "Path0Count", "Path1Count",
                                                  "Path2Count", "SumTail"}));
    const auto values = Fields(cli::SplitLines(byLine.out)[1]);
    const auto draw = ParseTicketLine(newest);
    // The parse can fail, and the result is dereferenced in the next statement.
    ASSERT_TRUE(draw);
    const auto want = ComputeAllConditions(ParseTicketLine("03 09 14 20 27 33|05")->reds, PreviousRedsOf(draw->reds));
    // Column k of the printed row is compared with element k of the computed values: the row has
    // no leading label column, and both follow one order.
    EXPECT_EQ(values[20], std::to_string(want[20]));
    EXPECT_EQ(values[21], std::to_string(want[21]));
    // Three numbers are not a whole draw, so --previous refuses them as wrong usage.
    EXPECT_EQ(Cli({"conditions", "--previous", "1 2 3", "03 09 14 20 27 33|05"}).status, 2);
}

// --game dlt: the 大乐透 front conditions, then the back ones, then the groups,
// each row the engine's figures over dlt.xml; the 大乐透 filter options.
TEST(CliBacktest, DltRowsAreTheEnginesFiguresOfItsFrontAndBackConditions) {
    const std::string dltHistory = std::string(MIRELK_RES_DIR) + "/dlt.xml";
    DrawHistory history(Dlt);
    ASSERT_TRUE(history.LoadFile(dltHistory).ok);
    // Pins the size of the bundled file. The case with a window of 5000 relies on the history
    // being shorter than that.
    ASSERT_EQ(history.Count(), 2950);
    // Each case describes one run twice, as command arguments and as the filter and window for the
    // engine. Change both sides together.
    struct Case {
        std::vector<std::string> extra;
        DltConditionFilter filter;
        int window;
    };
    DltConditionFilter grouped = DefaultDltFilter(1);
    grouped[BackConditionKind::BackSum].useAllowed = true;
    grouped[BackConditionKind::BackSum].allowed = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // (1 << 13) - 2 is 8190, which sets bits 1 to 12 and leaves bit 0 clear: the numbers 1-12 of
    // the --group option, with 1 to 3 hits.
    grouped.groups = {NumberGroup{(std::uint64_t{1} << 13) - 2, 1, 3}};
    DltConditionFilter none;
    none[BackConditionKind::BackOddCount].enabled = true;
    none[BackConditionKind::BackOddCount].useAllowed = true;
    none[BackConditionKind::BackOddCount].allowed = {1};
    // The first and last cases give no --window yet expect 100, which fixes the command's default.
    // The second asks for more draws than the history holds, and the command must still agree with
    // the engine.
    const Case cases[] = {
        {{}, DefaultDltFilter(), 100},
        {{"--window", "5000"}, DefaultDltFilter(), 5000},
        {{"--group", "1-12:1-3", "--allow", "BackSum=5-18", "--tolerance", "1", "--window", "200"}, grouped, 200},
        {{"--filter", "none", "--allow", "BackOddCount=1"}, none, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::vector<std::string> args = {"backtest", "--game", "dlt", "--history", dltHistory};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliRun run = Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const DltConditionBacktest engine = RunConditionBacktest(c.filter, history, c.window);
        const auto lines = cli::SplitLines(run.out);
        ASSERT_EQ(lines.size(), 1u + kDltConditionItemCount + c.filter.groups.size());
        EXPECT_EQ(lines[0], "condition\tenabled\tlower\tupper\tpassed\tshare\tmarginal_rejects\tallowed");
        for (size_t k = 0; k + 1 < lines.size(); ++k) {
            const auto fields = Fields(lines[k + 1]);
            // At least 7, not exactly 7: rows with an allowed set or a group fill the eighth
            // column, and the others lose it in Fields.
            ASSERT_GE(fields.size(), 7u);
            // The printed rows run on without a gap, but the engine keeps its groups from
            // DltGroupItem(0) onwards. Row k below kDltConditionItemCount maps to slot k; the
            // first group row, k = kDltConditionItemCount, maps to DltGroupItem(0) + 0.
            const auto& figure = engine.conditions[k < static_cast<size_t>(kDltConditionItemCount)
                                                       ? k
                                                       : static_cast<size_t>(DltGroupItem(0)) +
                                                             (k - static_cast<size_t>(kDltConditionItemCount))];
            EXPECT_EQ(fields[4], std::to_string(figure.passedAlone)) << fields[0];
            EXPECT_EQ(fields[6], std::to_string(figure.marginalRejects)) << fields[0];
        }
        EXPECT_EQ(run.err, screening_texts::BacktestFilterTip(engine) + "\n");
    }
    // The rows by name, bounds as values of the 大乐透 domains.
    const auto lines = cli::SplitLines(
        Cli({"backtest", "--game", "dlt", "--history", dltHistory, "--group", "1-12:1-3", "--allow", "BackSum=5-18"})
            .out);
    EXPECT_EQ(Fields(lines[1 + Index(ConditionKind::ZoneRatio)])[0], "ZoneRatio");
    // The digits of a 大乐透 zone code add up to 5, the count of front numbers, where a 双色球 code adds
    // up to 6.
    EXPECT_EQ(Fields(lines[1 + Index(ConditionKind::ZoneRatio)])[3], "320");
    // BackItem turns a back condition into its place among all the rows, after the front ones;
    // Index serves the front conditions.
    EXPECT_EQ(Fields(lines[1 + BackItem(BackConditionKind::BackSum)])[0], "BackSum");
    EXPECT_EQ(Fields(lines[1 + BackItem(BackConditionKind::BackSum)])[7], "5-18");
    EXPECT_EQ(Fields(lines[1 + BackItem(BackConditionKind::BackBigCount)])[0], "BackBigCount");
    const auto group = Fields(lines[1 + kDltConditionItemCount]);
    EXPECT_EQ(group[0], "Group1");
    EXPECT_EQ(group[7], "1-12:1-3");
    // The refusals: a filter file without the 大乐透 section "GuoLvDlt", a
    // 双色球 history, a group of a number beyond 35.
    mirelk::testing::ScratchDir dir;
    // A valid filter file, but for the other game: its conditions must not be applied to 大乐透, nor
    // the defaults taken in silence.
    const std::string ssqConfig = dir.Write("config", "[GuoLv]\r\nRongCuo=1\r\n").string();
    const CliRun file = Cli({"backtest", "--game", "dlt", "--history", dltHistory, "--filter", ssqConfig});
    EXPECT_EQ(file.status, 1);
    EXPECT_NE(file.err.find("没有 [GuoLvDlt] 节"), std::string::npos) << file.err;
    const CliRun ssq = Cli({"backtest", "--game", "dlt", "--history", kBundledHistory});
    EXPECT_EQ(ssq.status, 1);
    EXPECT_NE(ssq.err.find("看来是双色球的历史数据"), std::string::npos) << ssq.err;
    // The range starts inside the domain and only its last number, 36, lies beyond it, so both
    // ends of a range have to be checked.
    const CliRun badGroup = Cli({"backtest", "--game", "dlt", "--history", dltHistory, "--group", "30-36:1-2"});
    EXPECT_EQ(badGroup.status, 2);
    EXPECT_NE(badGroup.err.find("1 至 35 的前区号码"), std::string::npos) << badGroup.err;
    EXPECT_EQ(badGroup.out, "");
}
