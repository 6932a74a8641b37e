// The check and the replay priced from what each draw paid, where the prize
// file knows it: real draws of the bundled histories, a small prize file whose
// 一等奖 rows are the amounts those draws published (the other rows are the
// fixture's own), and totals worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/history.h"
#include "core/paid_prizes.h"
#include "prize/check_run.h"
#include "prize/dlt_check_run.h"
#include "replay/dlt_replay.h"
#include "replay/replay.h"
#include "replay/replay_texts.h"

namespace mirelk {
namespace {

DrawHistory History(const GameDescription& game, const char* lines) {
    DrawHistory history(game);
    EXPECT_EQ(history.LoadText(lines).malformedLine, 0);
    return history;
}

PaidPrizes Prizes(const char* rows) {
    PaidPrizes prizes;
    std::string error;
    EXPECT_TRUE(
        ReadPaidPrizesCsv(std::string("期号,销售额,奖池,奖级,追加,中奖注数,单注奖金\r\n") + rows, prizes, error))
        << error;
    return prizes;
}

// 2022057 known to the file without a 一等奖 amount (nobody won it), 2022058
// known whole, 2022059 not known.
const char* const kSsqDraws =
    "2022057:12 15 20 26 30 33|16\r\n2022058:06 13 14 23 31 33|01\r\n2022059:06 09 18 19 29 33|06\r\n";
const char* const kSsqPrizes =
    "2022057,,,1,0,0,\r\n"
    "2022057,,,2,0,120,180000\r\n"
    "2022058,336926030,2046143432,1,0,10,6841671\r\n"
    "2022058,336926030,2046143432,2,0,97,150000\r\n"
    "2022058,336926030,2046143432,3,0,1000,3000\r\n";

TEST(PaidPricing, SsqCheckTakesThePaidAmountsOfTheDrawAndCountsItPaid) {
    const DrawHistory history = History(Ssq, kSsqDraws);
    const PaidPrizes paid = Prizes(kSsqPrizes);
    // 6+1, 6+0 and 5+1 of 2022058.
    const std::string lines = "06 13 14 23 31 33+01\n06 13 14 23 31 33+02\n06 13 14 23 31 01+01\n";

    const CheckOutcome known = RunPrizeCheckOfIssue(history, "2022058", lines, {}, &paid);
    ASSERT_TRUE(known.ran);
    EXPECT_EQ(known.run.total, 6841671 + 150000 + 3000);
    EXPECT_EQ(known.run.AmountOf(0), 6841671);
    EXPECT_TRUE(EstimatedLevelsWon(known.run).empty());
    EXPECT_EQ(CheckPricingText(known.run), "按实际奖金计 1 期，按估计奖金计 0 期");

    // A draw the file does not know is priced as without it, and says so.
    const CheckOutcome unknown = RunPrizeCheckOfIssue(history, "2022059", "06 09 18 19 29 33+06\n", {}, &paid);
    ASSERT_TRUE(unknown.ran);
    EXPECT_EQ(unknown.run.total, 5000000);
    EXPECT_EQ(CheckPricingText(unknown.run), "按实际奖金计 0 期，按估计奖金计 1 期");

    // Without a prize file: today's amounts, and no pricing line.
    const CheckOutcome without = RunPrizeCheckOfIssue(history, "2022058", lines);
    EXPECT_EQ(without.run.total, 5000000 + 200000 + 3000);
    EXPECT_EQ(CheckPricingText(without.run), "");
}

TEST(PaidPricing, SsqReplayPricesEachDrawFromItsRecordAndCountsPaidAndEstimated) {
    const DrawHistory history = History(Ssq, kSsqDraws);
    const PaidPrizes paid = Prizes(kSsqPrizes);
    // 6+1 and 6+0 of 2022058, 6+1 of 2022057; none wins anything in the other draws.
    const std::string tickets = "06 13 14 23 31 33+01\n06 13 14 23 31 33+02\n12 15 20 26 30 33+16\n";
    const ReplayInput input = MakeReplayInput(ReplayTicketsOfText(tickets).tickets, history, 3, &paid);
    for (const ReplayResult& result : {Replay(input), ReplayOnePairAtATime(input)}) {
        EXPECT_EQ(result.hits[1], 2);
        EXPECT_EQ(result.hits[2], 1);
        // 2022057's 一等奖 is unknown to the file: the estimate.
        EXPECT_EQ(result.prizeTotal[1], 6841671 + 5000000);
        EXPECT_EQ(result.prizeTotal[2], 150000);
        EXPECT_EQ(result.winnings, 6841671 + 5000000 + 150000);
        // 2022058 from what it paid; 2022057 won a level at an estimate, 2022059 is not known.
        EXPECT_EQ(result.pricing.paidDraws, 1);
        EXPECT_EQ(result.pricing.estimatedDraws, 2);
        EXPECT_EQ(replay_texts::PricingText(result), "按实际奖金计 1 期，按估计奖金计 2 期");
        EXPECT_TRUE(result.perDraw[1].pricedFromPaid);
        EXPECT_FALSE(result.perDraw[0].pricedFromPaid);
    }
    // A draw the file knows counts as paid when nothing it priced was an estimate.
    const ReplayResult oneTicket =
        Replay(MakeReplayInput(ReplayTicketsOfText("06 13 14 23 31 33+01\n").tickets, history, 3, &paid));
    EXPECT_EQ(replay_texts::PricingText(oneTicket), "按实际奖金计 2 期，按估计奖金计 1 期");

    // Without a prize file, the figures and texts of today.
    const ReplayResult without = Replay(MakeReplayInput(ReplayTicketsOfText(tickets).tickets, history, 3));
    EXPECT_EQ(without.winnings, 5000000 + 5000000 + 200000);
    EXPECT_EQ(replay_texts::PricingText(without), "");
}

// 21102 (the 2019 rules) with its published 一等奖 and 追加; 26060 (the 2026
// rules, in the stretch whose amount scale the rules do not know) paying the
// high 三等奖.
const char* const kDltDraws = "21102:02 08 11 16 23|02 07\r\n26060:22 28 30 31 34|01 05\r\n";
const char* const kDltPrizes =
    "21102,305869819,982320278.84,1,0,13,7523067\r\n"
    "21102,305869819,982320278.84,1,1,5,6018453\r\n"
    "26060,,,3,0,40,6666\r\n";
// 5+2 of 21102, 5+0 of 26060; nothing elsewhere.
const char* const kDltTickets = "02 08 11 16 23 02 07\n22 28 30 31 34 03 04\n";

TEST(PaidPricing, DltReplayAndCheckTakeThePaidAmountsWithAdditionalAndTheHighScale) {
    const DrawHistory history = History(Dlt, kDltDraws);
    const PaidPrizes paid = Prizes(kDltPrizes);
    struct Case {
        bool additional;
        std::int64_t winnings;
        const char* pricing;
    };
    // With 追加, 26060's 三等奖 has no 追加 row and the 2026 rules' 追加 share is
    // unknown: the base amount stands, as an estimate.
    for (const Case& c : {Case{false, 7523067 + 6666, "按实际奖金计 2 期，按估计奖金计 0 期"},
                          Case{true, 7523067 + 6018453 + 6666, "按实际奖金计 1 期，按估计奖金计 1 期"}}) {
        SCOPED_TRACE(c.additional);
        const DltReplayInput input =
            MakeDltReplayInput(DltReplayTicketsOfText(kDltTickets).tickets, history, 2, c.additional, &paid);
        for (const DltReplayResult& result : {ReplayDlt(input), ReplayDltOnePairAtATime(input)}) {
            EXPECT_EQ(result.winnings, c.winnings);
            EXPECT_EQ(DltReplayPricingText(result), c.pricing);
        }
    }
    const DltCheckOutcome check = RunDltPrizeCheck(history, 0, "02 08 11 16 23 02 07\n", true, {}, &paid);
    ASSERT_TRUE(check.ran);
    EXPECT_EQ(check.run.total, 7523067 + 6018453);
    EXPECT_EQ(DltCheckPricingText(check.run), "按实际奖金计 1 期，按估计奖金计 0 期");

    // Without the file: the estimates, the 2026 三等奖 at its normal amount.
    const DltReplayResult without =
        ReplayDlt(MakeDltReplayInput(DltReplayTicketsOfText(kDltTickets).tickets, history, 2, false));
    EXPECT_EQ(without.winnings, 5000000 + 5000);
    EXPECT_EQ(DltReplayPricingText(without), "");
}

}  // namespace
}  // namespace mirelk
