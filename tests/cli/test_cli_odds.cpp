// odds: the level table of the rule version of the next draw on standard
// output, the expected return, house edge, pool-based figure and the list's
// figures on standard error; wrong usage refused before anything is printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

using namespace mirelk::test;

TEST(CliOdds, SsqLevelsAndTheReturnOfOneTicket) {
    const CliRun run = Cli({"odds", "--issue", "2026001"});
    ASSERT_TRUE(ExitedWithLines(run, 7));
    const auto lines = Lines(run.out);
    EXPECT_EQ(lines[0], "奖级\t中奖条件\t概率\t约\t单注奖金\t奖金类型\t单注期望");
    EXPECT_EQ(lines[1], "一等奖\t6+1\t1/17721088\t1/17721088\t5000000\t浮动（估计）\t0.2821");
    EXPECT_EQ(lines[4], "四等奖\t5+0、4+1\t7695/17721088\t1/2302.94\t200\t固定\t0.0868");
    EXPECT_EQ(lines[6], "六等奖\t2+1、1+1、0+1\t130455/2215136\t1/16.98\t5\t固定\t0.2945");
    EXPECT_TRUE(Has(run.err, "奖级规则：双色球 2003001 起（按 2026001 期计）")) << run.err;
    EXPECT_TRUE(Has(run.err, "中任一奖级的概率 297247/4430272（约 1/14.9）")) << run.err;
    EXPECT_TRUE(Has(run.err, "单注期望奖金 0.9377 元：固定奖级 0.4863 元（精确值 391725/805504 元）")) << run.err;
    EXPECT_TRUE(Has(run.err, "返奖率 46.89%，庄家优势（1 − 返奖率）53.11%")) << run.err;
    EXPECT_FALSE(Has(run.err, "按奖池")) << run.err;
}

TEST(CliOdds, TheNextDrawOfTheHistoryAndAListOfTickets) {
    const CliRun run =
        Cli({"odds", "--game", "dlt", "--history", kDltHistory, "--tickets", "10", "--pool", "801740000"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 8u);  // seven levels from 26014
    EXPECT_TRUE(Has(run.err, "奖级规则：大乐透 26014 起（按 26133 期计）")) << run.err;
    EXPECT_TRUE(Has(run.err, "10 注：成本 20 元，期望奖金 ")) << run.err;
    EXPECT_TRUE(Has(run.err, "固定奖级按高奖级计")) << run.err;
    EXPECT_TRUE(Has(run.err, "期望只取决于注数")) << run.err;
    // 追加 at 21102: 3 元, 80 % more on the first prize.
    const CliRun extra = Cli({"odds", "--game", "dlt", "--issue", "21102", "--additional"});
    ASSERT_EQ(extra.status, 0) << extra.err;
    EXPECT_EQ(Lines(extra.out)[1], "一等奖\t5+2\t1/21425712\t1/21425712\t9000000\t浮动（估计）\t0.4201");
    EXPECT_EQ(Lines(extra.out).size(), 10u);
    EXPECT_TRUE(Has(extra.err, "单注 3 元（追加投注）")) << extra.err;
    EXPECT_FALSE(Has(extra.err, "追加奖金未核实")) << extra.err;
    // From 26014 how 追加 pays is not known: said, and priced without it.
    const CliRun unknown = Cli({"odds", "--game", "dlt", "--issue", "26133", "--additional"});
    EXPECT_TRUE(Has(unknown.err, "追加奖金未核实")) << unknown.err;
    EXPECT_EQ(Lines(unknown.out)[1], "一等奖\t5+2\t1/21425712\t1/21425712\t5000000\t浮动（估计）\t0.2334");
    // A 双色球 history gives the 双色球 next issue.
    const CliRun ssq = Cli({"odds", "--history", kSsqHistory});
    ASSERT_EQ(ssq.status, 0) << ssq.err;
    EXPECT_TRUE(Has(ssq.err, "奖级规则：双色球 2003001 起（按 ")) << ssq.err;
}

TEST(CliOdds, WrongUsageAndIssuesWithoutRules) {
    const std::vector<std::vector<std::string>> usage = {
        {"odds", "--issue", "2026001", "--additional"},
        {"odds", "--issue", "2026001", "--tickets", "-1"},
        {"odds", "--issue", "2026001", "--tickets", "2000000000"},
        {"odds", "--issue", "2026001", "--pool", "1e9"},
        {"odds", "--issue", "2026001", "extra"},
    };
    for (const auto& args : usage) {
        SCOPED_TRACE(args.back());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
    const CliRun early = Cli({"odds", "--issue", "2002001"});
    EXPECT_EQ(early.status, 1);
    EXPECT_TRUE(Has(early.err, "没有双色球 2002001 期适用的奖级规则")) << early.err;
    EXPECT_EQ(early.out, "");
}
