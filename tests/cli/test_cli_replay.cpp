// mirelk-cli replay: the engine's replay of the input's valid lines, printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command.h"
#include "cli_env.h"
#include "cli_run.h"
#include "replay/replay_texts.h"

using namespace mirelk;

namespace {
const std::string kBundledHistory = std::string(MIRELK_RES_DIR) + "/his.xml";

using test::Cli;
using test::CliRun;
using test::Has;

// Rebuilds the command's complete standard output from a ReplayResult, so a run can be compared
// with it as one string, header and tabs included.
std::string TableOf(const ReplayResult& r) {
    std::string table = "class\thits\texpected\tprize_total\n";
    // Levels count from 1 and index the result's arrays directly, so slot 0 of hits, expected and
    // prizeTotal is not read.
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        table += std::to_string(level) + "\t" + std::to_string(r.hits[l]) + "\t" +
                 replay_texts::ExpectedText(r.expected[l]) + "\t" + std::to_string(r.prizeTotal[l]) + "\n";
    }
    return table;
}

// Tickets that win on the bundled history: the newest draws themselves, each
// with its own blue and with the next blue, and a few misses.
std::string WinningTickets(const DrawHistory& history, int count) {
    std::string text;
    // The walk starts count draws before the end, so the history must hold at least count draws:
    // DrawAt's result is dereferenced below.
    for (int d = history.Count() - count; d < history.Count(); ++d) {
        const Ticket draw = *history.DrawAt(d);
        Ticket other = draw;
        // Moves to the next blue and wraps at the top: blue 7 becomes 8, and kBlueMax becomes
        // kBlueMax % kBlueMax + 1 = 1. The second ticket therefore keeps all six reds and misses
        // only the blue.
        other.blue = static_cast<std::int8_t>(draw.blue % kBlueMax + 1);
        text += FormatTicket(draw) + "\r\n" + FormatTicket(other) + "\r\n";
    }
    // Two fixed tickets follow the pairs, so the text holds 2 * count + 2 tickets. The second
    // lists its reds in descending order, which the parser has to accept for the total to come
    // out.
    return text + "01 02 03 04 05 06+07\r\n33 32 31 30 29 28+16\r\n";
}
}  // namespace

// Runs Replay in process on the same ticket text, history and window as the command, then requires
// equal output. The checks on want itself keep the comparison from passing on two equally empty
// results.
TEST(CliReplay, TableAndSummaryAreTheEnginesFigures) {
    DrawHistory history;
    ASSERT_TRUE(history.LoadFile(kBundledHistory).ok);
    const std::string tickets = WinningTickets(history, 30);
    const std::string file = ::testing::TempDir() + "/mirelk-cli-replay-tickets";
    // The temporary stream closes at the end of this statement, so the tickets are on disk before
    // the command opens the file. Binary mode keeps the CRLF line ends as written.
    std::ofstream(file, std::ios::binary) << tickets;
    for (int window : {100, 3530, 50000}) {
        SCOPED_TRACE(window);
        const ReplayResult want = Replay(MakeReplayInput(ReplayTicketsOfText(tickets).tickets, history, window));
        const CliRun run = Cli({"replay", "--history", kBundledHistory, "--window", std::to_string(window), file});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, TableOf(want));
        // Standard error is compared whole, so one additional note there fails the test too.
        EXPECT_EQ(run.err,
                  replay_texts::Summary(want) + "\n奖级规则：双色球 2003001 起\n一等奖、二等奖的奖金按估算金额计入\n");
        // 30 draws with two tickets each, plus the two fixed ones: 30 * 2 + 2 = 62.
        EXPECT_EQ(want.tickets, 62);
        EXPECT_GE(want.hits[1], 30);  // each of the newest 30 draws played as it fell
        // The next-blue tickets match six reds without the blue, which is the second prize. It is
        // a lower bound because other draws in the window may add hits.
        EXPECT_GE(want.hits[2], 30);
    }
    // Standard input, the default window of 100 draws.
    const CliRun piped = Cli({"replay", "--history", kBundledHistory}, tickets);
    ASSERT_EQ(piped.status, 0) << piped.err;
    // Leaving out both the window and the file must equal naming them: 100 draws, and "-" for
    // standard input.
    EXPECT_EQ(piped.out, Cli({"replay", "--history", kBundledHistory, "--window", "100", "-"}, tickets).out);
    // 62 tickets over 100 draws at 2 yuan each cost 62 * 100 * 2 = 12400.
    EXPECT_NE(piped.err.find("投注 62 注，回测 100 期，花费 12400 元"), std::string::npos) << piped.err;
}

TEST(CliReplay, BadLinesAreCountedApartAndNothingValidIsAnError) {
    // Lines one and five are valid, the last showing that seven numbers without a plus sign also
    // make a ticket. The repeated 01 and the line of words are the two errors; the blank line is
    // not counted.
    const CliRun mixed = Cli({"replay", "--history", kBundledHistory, "--window", "10"},
                             "01 02 03 04 05 06+07\n01 01 02 03 04 05+07\n\n这不是投注\n02 03 04 05 06 07 08\n");
    ASSERT_EQ(mixed.status, 0) << mixed.err;
    // Only valid tickets are paid for: 2 * 10 * 2 = 40 yuan.
    EXPECT_NE(mixed.err.find("投注 2 注，回测 10 期，花费 40 元"), std::string::npos) << mixed.err;
    EXPECT_NE(mixed.err.find("输入错误未计入: 2 行"), std::string::npos) << mixed.err;

    // Three numbers make no ticket, and without one valid ticket there is no table: status 1 and
    // an empty standard output.
    const CliRun none = Cli({"replay", "--history", kBundledHistory}, "01 02 03\n");
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.out.empty());
    EXPECT_NE(none.err.find("符合规则"), std::string::npos);
    EXPECT_EQ(Cli({"replay", "--history", kBundledHistory}, "").status, 1);
}

TEST(CliReplay, WrongUsageAndUnreadableFiles) {
    // Zero, a negative number, a word and an empty string are all wrong usage, status 2, although
    // the ticket on standard input is valid.
    for (const char* window : {"0", "-3", "ten", ""})
        EXPECT_EQ(Cli({"replay", "--history", kBundledHistory, "--window", window}, "01 02 03 04 05 06+07\n").status, 2)
            << window;
    EXPECT_EQ(Cli({"replay", "--history", kBundledHistory, "a", "b"}).status, 2);
    EXPECT_EQ(Cli({"replay", "--history", kBundledHistory, "--tolerance", "1"}).status, 2);
    {
        // The braces limit noFolder to this one call, in which no --history is given either; that
        // combination counts as wrong usage.
        const auto noFolder = mirelk::test::DataFolderEnvironment::None();
        EXPECT_EQ(Cli({"replay"}, "01 02 03 04 05 06+07\n").status, 2);
    }
    // A well-formed command whose history or ticket file cannot be read ends with 1, not the 2 of
    // wrong usage.
    EXPECT_EQ(Cli({"replay", "--history", "/nonexistent/his.xml"}, "01 02 03 04 05 06+07\n").status, 1);
    EXPECT_EQ(Cli({"replay", "--history", kBundledHistory, "/nonexistent/tickets"}).status, 1);

    const CliRun help = Cli({"replay", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find(
                  "usage: mirelk-cli replay [--history FILE] [--prizes FILE] [--window N] [--additional] [TICKETS]"),
              std::string::npos);
    EXPECT_NE(help.out.find("--window N"), std::string::npos);
    EXPECT_NE(Cli({"--help"}).out.find("replay"), std::string::npos);
}

// The prize file beside --history (or --prizes FILE) prices the draws it knows
// from what they paid, and standard error says how many were; a named prize
// file that is not there is bad input.
TEST(CliReplay, ThePrizeFileBesideTheHistoryPricesTheDrawsItKnows) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "mirelk-cli-paid";
    // A failed ASSERT returns before the removal at the end of the test, so files of an earlier
    // run may still be here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string his = (folder / "his.xml").string();
    std::ofstream(his, std::ios::binary) << "2022057:12 15 20 26 30 33|16\r\n2022058:06 13 14 23 31 33|01\r\n";
    const std::string header = "期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n";
    // This name is picked up from the history's folder without an option. It prices only the first
    // prize of 2022058; 2022057 stays on the estimate.
    std::ofstream(folder / "ssq-prizes.csv", std::ios::binary)
        << header << "2022058,336926030,2046143432,1,0,10,6841671\r\n";
    // Sales and pool are left empty here, and the row must still price 2022057.
    std::ofstream(folder / "other.csv", std::ios::binary) << header << "2022057,,,1,0,2,7000000\r\n";
    // 6+1 of 2022058, 6+1 of 2022057.
    const std::string tickets = "06 13 14 23 31 33+01\n12 15 20 26 30 33+16\n";

    const CliRun beside = Cli({"replay", "--history", his, "--window", "2"}, tickets);
    ASSERT_EQ(beside.status, 0) << beside.err;
    // 6841671 paid for 2022058 plus the estimated 5000000 for 2022057 gives 11841671. Two tickets
    // over two draws expect about 4 / 17721088 first prizes, which prints as 0.0000.
    EXPECT_TRUE(Has(beside.out, "\n1\t2\t0.0000\t11841671\n")) << beside.out;
    EXPECT_TRUE(Has(beside.err, "\n按实际奖金计 1 期，按估计奖金计 1 期\n")) << beside.err;

    const CliRun named =
        Cli({"replay", "--history", his, "--window", "2", "--prizes", (folder / "other.csv").string()}, tickets);
    ASSERT_EQ(named.status, 0) << named.err;
    // A named file replaces the neighbouring one: 7000000 paid plus 5000000 estimated. Were the
    // two merged, the total would be 13841671.
    EXPECT_TRUE(Has(named.out, "\n1\t2\t0.0000\t12000000\n")) << named.out;
    EXPECT_TRUE(Has(named.err, "\n按实际奖金计 1 期，按估计奖金计 1 期\n")) << named.err;

    const CliRun check = Cli({"check", "--history", his, "--issue", "2022058"}, tickets);
    ASSERT_EQ(check.status, 0) << check.err;
    // Only 2022058 is checked. The second ticket shares just the red 33 with it and misses the
    // blue, so it wins 0 and its level column stays empty.
    EXPECT_EQ(check.out,
              "序号\t单式\t奖金(元)\t中奖等级\n1\t06 13 14 23 31 33+01\t6841671\t1\n2\t12 15 20 26 30 33+16\t0\t\n");
    EXPECT_TRUE(Has(check.err, "预计奖金为：6841671元。\n按实际奖金计 1 期，按估计奖金计 0 期\n")) << check.err;

    for (const char* command : {"replay", "check"}) {
        const CliRun missing = Cli({command, "--history", his, "--prizes", (folder / "none.csv").string()}, tickets);
        EXPECT_EQ(missing.status, 1) << command;
        EXPECT_TRUE(Has(missing.err, "奖金文件")) << missing.err;
    }
    std::filesystem::remove_all(folder);
}
