// wheel generate and wheel check from the command line, and screen with the
// new guarantees of both games.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <sstream>
#include <vector>

#include "cli_env.h"
#include "cli_run.h"
#include "support/scratch_dir.h"

namespace {

using mirelk::test::Cli;
using mirelk::test::CliRun;
using mirelk::test::Has;
using mirelk::test::Lines;

// Holes of rows (masks) for p-subsets sharing at least t, by brute force.
long long BruteForceHoles(const std::vector<unsigned long long>& rows, int n, int p, int t) {
    // Walks all 2^n masks and keeps those with p bits set; such a mask is a hole when no row
    // shares t or more bits with it. The cost doubles with each number and the shift needs n below
    // 64; the test here uses n = 9, or 512 masks.
    long long holes = 0;
    for (unsigned long long s = 0; s < (1ull << n); ++s) {
        if (std::popcount(s) != p) continue;
        holes +=
            std::none_of(rows.begin(), rows.end(), [&](unsigned long long r) { return std::popcount(r & s) >= t; });
    }
    return holes;
}

// Takes generate through its three sources in turn: a shipped table, a fresh search, and the wheel
// that search saved. Later steps depend on files left by earlier ones, so the order matters.
TEST(CliWheels, GenerateProvesSavesAndReuses) {
    mirelk::testing::ScratchDir dir;
    // Declared after dir, so it is destroyed first, while the folders it points to still belong to
    // a living ScratchDir.
    const mirelk::test::DataFolderEnvironment env((dir.path() / "home").string(), (dir.path() / "data").string());
    const CliRun first =
        Cli({"wheel", "generate", "--game", "dlt", "--guarantee", "4-4", "--n", "11", "--seconds", "0"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(Has(first.err, "中4保4（每注 5 个，11 个号码）")) << first.err;
    // The bound is built from the inside out, rounding up at each step: 8/2 gives 4, 9/3 * 4 gives
    // 12, 10/4 * 12 gives 30, and 11/5 * 30 gives 66.
    EXPECT_TRUE(Has(first.err, "下界 66（Schönheim 界）")) << first.err;
    // 330 is C(11, 4), every set of four that can be chosen from the 11 numbers.
    EXPECT_TRUE(Has(first.err, "已穷举验证：330 个 4 码组合全部满足")) << first.err;
    const auto saved = dir.path() / "data" / "Velto" / "Mirelk" / "wheels" / "dlt-4-4-n11.txt";
    // The shipped table is at least as small as a greedy start: it is taken, nothing is saved.
    EXPECT_TRUE(Has(first.err, "沿用内置的旋转矩阵")) << first.err;
    EXPECT_FALSE(std::filesystem::exists(saved));

    // n beyond the shipped tables: searched, saved, then reused without a search.
    const CliRun made =
        Cli({"wheel", "generate", "--game", "dlt", "--guarantee", "3-3", "--n", "22", "--seconds", "0"});
    ASSERT_EQ(made.status, 0) << made.err;
    // The file name carries the game, the guarantee and n, so each combination has its own saved
    // wheel.
    const auto file = dir.path() / "data" / "Velto" / "Mirelk" / "wheels" / "dlt-3-3-n22.txt";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(Has(made.err, "已保存：")) << made.err;
    EXPECT_TRUE(Has(made.err, "搜索 ")) << made.err;
    // No --seconds 0 this time: the saved wheel must be taken before any search time is spent.
    const CliRun again = Cli({"wheel", "generate", "--game", "dlt", "--guarantee", "3-3", "--n", "22"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, made.out);
    EXPECT_TRUE(Has(again.err, "沿用已保存的旋转矩阵")) << again.err;
    EXPECT_TRUE(Has(again.err, "未搜索")) << again.err;
    // The reduction takes the saved wheel where no table is shipped.
    const CliRun reduced = Cli({"screen", "--game", "dlt", "--front", "1-22", "--back", "1-3", "--guarantee", "3-3"});
    ASSERT_EQ(reduced.status, 0) << reduced.err;
    // Back numbers 1-3 form C(3, 2) = 3 pairs, and each row of the wheel is printed once with each
    // pair.
    EXPECT_EQ(Lines(reduced.out).size(), Lines(made.out).size() * 3);
    const CliRun ssq = Cli({"wheel", "generate", "--guarantee", "4-4", "--n", "21", "--seconds", "0"});
    ASSERT_EQ(ssq.status, 0) << ssq.err;
    // Twenty reds and one banker make 21 numbers, so this needs the wheel for 21 generated just
    // above. With a single blue there is one line per row.
    const CliRun ssqReduced = Cli({"screen", "--reds", "2-21", "--bankers", "1", "--blues", "3", "--guarantee", "4-4"});
    ASSERT_EQ(ssqReduced.status, 0) << ssqReduced.err;
    EXPECT_EQ(Lines(ssqReduced.out).size(), Lines(ssq.out).size());

    // The printed wheel checks out.
    const auto rows = dir.Write("made.txt", made.out);
    const CliRun check = Cli({"wheel", "check", rows.string(), "--n", "22", "--guarantee", "3-3", "--game", "dlt"});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_TRUE(Has(check.out, "中3保3 成立（22 个号码）")) << check.out;
    // 1540 is C(22, 3), so every set of three was counted and found covered.
    EXPECT_TRUE(Has(check.out, "1540 / 1540（100.00%）")) << check.out;
}

TEST(CliWheels, GenerateWithoutADataFolderAndWrongUsage) {
    // No DataFolderEnvironment is set up in this test. Failing to save is only a note: the wheel
    // is still printed and the status stays 0.
    const CliRun run = Cli({"wheel", "generate", "--guarantee", "4-4", "--n", "21", "--seconds", "0"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.err, "找不到用户数据文件夹，未保存")) << run.err;
    EXPECT_EQ(Lines(run.out)[0], "1 2 3 4 5 6");
    // One refused command line and a piece of the message that must name its cause.
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Several cases sit just past a limit: 6-6 needs rows of six while 大乐透 draws five front
    // numbers, and 26 is one above the largest n. Others give an option to the wrong command, such
    // as --cover, which screen accepts, or --seconds without generate.
    const Case cases[] = {
        {{"wheel", "generate", "--guarantee", "4-4"}, "--guarantee 与 --n"},
        {{"wheel", "generate", "--guarantee", "7-4", "--n", "10"}, "--guarantee 为 p-t"},
        {{"wheel", "generate", "--game", "dlt", "--guarantee", "6-6", "--n", "10"}, "t <= 5"},
        {{"wheel", "generate", "--guarantee", "4-4", "--n", "26"}, "--n 为选出的号码个数 6 至 25"},
        {{"wheel", "generate", "--guarantee", "4-4", "--n", "10", "--seconds", "-1"}, "--seconds"},
        {{"wheel", "generate", "--guarantee", "4-4", "--n", "10", "--seed", "x"}, "--seed"},
        {{"wheel", "generate", "--guarantee", "4-4", "--n", "10", "--cover", "1"}, "--cover"},
        {{"wheel", "check", "--guarantee", "4-4", "--n", "10"}, "FILE"},
        {{"wheel", "--guarantee", "6-5", "--n", "10", "--seconds", "1"}, "--seconds"},
        {{"wheel", "--game", "dlt", "--report"}, "大乐透"},
    };
    for (const Case& c : cases) {
        const CliRun bad = Cli(c.args);
        EXPECT_EQ(bad.status, 2) << c.args.back();
        EXPECT_TRUE(Has(bad.err, c.says)) << bad.err;
        EXPECT_EQ(bad.out, "");
    }
}

TEST(CliWheels, CheckCountsTheHolesABruteForceCountsAndRefusesBadRows) {
    mirelk::testing::ScratchDir dir;
    // Numbers, not positions, with a comment and a blank line: 9 numbers, 中4保3.
    const std::string text = "# mine\n03 07 11 15 19\n\n03,07,22,26,30\n11 15 22 26 30\n19 22 26 30 07\n";
    // Eight different numbers occur, several above 9, so --n 9 cannot be their upper limit. They
    // are ranked in ascending order, and the ninth position has no number in the file.
    const auto file = dir.Write("mine.txt", text);
    const CliRun run = Cli({"wheel", "check", file.string(), "--n", "9", "--guarantee", "4-3", "--game", "dlt"});
    // A guarantee that does not hold ends with 1 but still prints its report, unlike refused rows,
    // which leave standard output empty.
    EXPECT_EQ(run.status, 1) << run.err;
    // Positions of 3 7 11 15 19 22 26 30 (+ one unnamed ninth number).
    const std::vector<unsigned long long> rows{0b00011111, 0b11100011, 0b11101100, 0b11110010};
    // One such hole is 3, 11, 22 and the ninth number: it shares two numbers with each of the
    // first three rows and one with the last, never three.
    const long long holes = BruteForceHoles(rows, 9, 4, 3);
    // Without a hole the messages expected below could not appear.
    ASSERT_GT(holes, 0);
    EXPECT_TRUE(Has(run.out, "中4保3 不成立（9 个号码）")) << run.out;
    EXPECT_TRUE(Has(run.out, "读入 4 注，每注 5 个号码")) << run.out;
    EXPECT_TRUE(Has(run.out, "共 " + std::to_string(holes) + " 个")) << run.out;
    // 126 is C(9, 4), so covered sets and holes must add up to it.
    EXPECT_TRUE(Has(run.out, "满足的 4 码组合：" + std::to_string(126 - holes) + " / 126")) << run.out;
    EXPECT_TRUE(Has(run.out, "#9")) << run.out;  // a hole holding the ninth, unnamed number

    // The first row is valid and has five numbers, the size the third is held to although no
    // --game is given. The others bring a word, a short row and a repeated number.
    const auto bad = dir.Write("bad.txt", "1 2 3 4 5\n1 2 3 4 x\n1 2 3\n1 1 2 3 4\n");
    const CliRun refused = Cli({"wheel", "check", bad.string(), "--n", "9", "--guarantee", "4-3"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    // All three problems are reported in one run, each under its line number in the file.
    for (const char* line : {"第 2 行：“x”不是号码", "第 3 行：有 3 个号码，应为 5 个", "第 4 行：号码重复"})
        EXPECT_TRUE(Has(refused.err, line)) << refused.err;
    const CliRun missing =
        Cli({"wheel", "check", (dir.path() / "none.txt").string(), "--n", "9", "--guarantee", "4-3"});
    EXPECT_EQ(missing.status, 1);
    // With --game the rows must have the game's size.
    const auto six = dir.Write("six.txt", "1 2 3 4 5 6\n");
    EXPECT_TRUE(
        Has(Cli({"wheel", "check", six.string(), "--n", "9", "--guarantee", "4-3", "--game", "dlt"}).err, "应为 5 个"));
    // Without --game a row of six is accepted, and over six numbers 中6保6 has a single set to
    // cover, which is this row.
    EXPECT_EQ(Cli({"wheel", "check", six.string(), "--n", "6", "--guarantee", "6-6"}).status, 0);
}

TEST(CliWheels, ScreenReducesWithTheNewGuaranteesOfBothGames) {
    // With one blue each wheel row becomes one line, so the count can be compared with generate's
    // directly.
    const CliRun ssq = Cli({"screen", "--reds", "1-12", "--blues", "3", "--guarantee", "4-4"});
    ASSERT_EQ(ssq.status, 0) << ssq.err;
    const CliRun rows = Cli({"wheel", "generate", "--guarantee", "4-4", "--n", "12"});
    EXPECT_EQ(Lines(ssq.out).size(), Lines(rows.out).size());

    const CliRun dlt = Cli({"screen", "--game", "dlt", "--front", "1-12", "--back", "1-3", "--guarantee", "4-4"});
    ASSERT_EQ(dlt.status, 0) << dlt.err;
    EXPECT_EQ(Lines(dlt.out).size(), 113u * 3u);  // 113 rows, each with the 3 back pairs
    const CliRun cover =
        Cli({"screen", "--game", "dlt", "--front", "1-12", "--back", "1-3", "--guarantee", "4-4", "--cover", "5"});
    // 0.23 * 113 is 25.99; the cast cuts it to 25 and adding 1 gives 26 rows, or 78 lines with the
    // three back pairs.
    EXPECT_EQ(Lines(cover.out).size(), static_cast<std::size_t>(static_cast<int>(0.23 * 113) + 1) * 3u);
    const CliRun filtered = Cli(
        {"screen", "--game", "dlt", "--front", "1-12", "--back", "1-3", "--guarantee", "4-4", "--filter", "default"});
    ASSERT_EQ(filtered.status, 0) << filtered.err;
    // A filter can only take lines away, so the unfiltered count is the ceiling.
    EXPECT_LE(Lines(filtered.out).size(), 113u * 3u);
    // The 中3保3 wheel for 22 was usable once generated; here no 中4保4 wheel for 22 is at hand, and
    // the message must point to the command that makes one.
    const CliRun tooMany = Cli({"screen", "--game", "dlt", "--front", "1-22", "--back", "1-3", "--guarantee", "4-4"});
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_TRUE(Has(tooMany.err, "wheel generate")) << tooMany.err;
}

TEST(CliWheels, ScreenPrintsTheWheelsFiguresAndOverTheDrawsThatPassTheFilter) {
    // 113 rows of 中4保4 over 12 front numbers: a full match for 113 of the C(12, 5) = 792 draws.
    const std::vector<std::string> dlt = {"screen", "--game", "dlt",         "--front", "1-12",
                                          "--back", "1-3",    "--guarantee", "4-4"};
    // 113 / 792 is 14.27%. Coverage is complete because the unfiltered wheel keeps its guarantee.
    const std::string whole = "中4保4 覆盖 100.00%，全中(中5保5)机会 14.27%";
    const CliRun plain = Cli(dlt);
    EXPECT_TRUE(Has(plain.err, "此缩水: " + whole)) << plain.err;
    // Without a filter the second set of figures is left out, not repeated.
    EXPECT_FALSE(Has(plain.err, "过滤后(")) << plain.err;

    std::vector<std::string> args = dlt;
    // The group text goes in last, so args.back() can exchange it for a stricter one below.
    args.insert(args.end(), {"--group", "1-12:0-5"});  // keeps every draw: the same figures
    const CliRun keepsAll = Cli(args);
    EXPECT_TRUE(Has(keepsAll.err, "过滤后(按通过过滤的开奖): " + whole)) << keepsAll.err;
    // Takes rows the guarantee needs: counted by hand over the rows printed, 386 of
    // the 462 four-subsets in a passing draw lie in a kept row, and 87 of the 616
    // passing draws are kept rows.
    args.back() = "1-4:1-2";
    const CliRun filtered = Cli(args);
    // The passing draws hold one or two of 1-4: 4 * 70 + 6 * 56 = 616. Of the 495 sets of four,
    // the 33 with three or more of 1-4 cannot lie in such a draw, which leaves 462. Hence 386 /
    // 462 = 83.55% and 87 / 616 = 14.12%.
    EXPECT_TRUE(Has(filtered.err, "过滤后(按通过过滤的开奖): 中4保4 覆盖 83.55%，全中(中5保5)机会 14.12%"))
        << filtered.err;

    // 双色球 must print the same two sets of figures; only the full coverage before filtering is
    // fixed here, the other percentages are left open.
    const CliRun ssq = Cli({"screen", "--reds", "1-12", "--blues", "3", "--guarantee", "6-4", "--group", "1-4:1-2"});
    EXPECT_TRUE(Has(ssq.err, "此缩水: 中6保4 覆盖 100.00%，全中(中6保6)机会")) << ssq.err;
    EXPECT_TRUE(Has(ssq.err, "过滤后(按通过过滤的开奖): 中6保4 覆盖 ")) << ssq.err;
}

}  // namespace
