// The 大乐透 prize check: every hit pair of each version through the check,
// 追加, and real draws checked by hand-counted hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_ticket.h"
#include "core/history_line.h"
#include "prize/dlt_check_run.h"
#include "prize/rule_texts.h"

namespace mirelk {
namespace {

// The draw 01 02 03 04 05|01 02 and a ticket with `front` of its front numbers
// and `back` of its back numbers (the others from outside the draw).
std::string TicketWithHits(int front, int back) {
    const int fronts[] = {1, 2, 3, 4, 5, 31, 32, 33, 34, 35};
    const int backs[] = {1, 2, 11, 12};
    std::string line;
    for (int i = 0; i < 5; ++i) line += std::to_string(fronts[i < front ? i : 5 + i - front]) + " ";
    for (int j = 0; j < 2; ++j) line += std::to_string(backs[j < back ? j : 2 + j - back]) + (j == 0 ? " " : "");
    return line;
}

const Ticket kDraw = MakeTicket<DltShape>({1, 2, 3, 4, 5}, {1, 2});

struct VersionCase {
    const char* issue;       // a draw of the version
    const char* firstIssue;  // the version it must resolve to
    // Level by front hits 0..5 and back hits 0..2, and the amount of each level (yuan).
    int level[6][3];
    std::vector<std::int64_t> amounts;  // [0] for no prize
};

// The levels of each version, written from the rules as published.
const VersionCase kVersions[] = {
    {"07001",
     "07001",
     {{0, 0, 8}, {0, 0, 8}, {0, 8, 7}, {8, 7, 6}, {6, 5, 4}, {3, 2, 1}},
     {0, 5000000, 200000, 10000, 3000, 500, 200, 10, 5}},
    {"18150",
     "14054",
     {{0, 0, 6}, {0, 0, 6}, {0, 6, 5}, {6, 5, 4}, {5, 4, 3}, {3, 2, 1}},
     {0, 5000000, 200000, 10000, 200, 10, 5}},
    {"21102",
     "19019",
     {{0, 0, 9}, {0, 0, 9}, {0, 9, 8}, {9, 8, 6}, {7, 5, 4}, {3, 2, 1}},
     {0, 5000000, 200000, 10000, 3000, 300, 200, 100, 15, 5}},
    {"26014",
     "26014",
     {{0, 0, 7}, {0, 0, 7}, {0, 7, 6}, {7, 6, 5}, {5, 4, 3}, {3, 2, 1}},
     {0, 5000000, 200000, 5000, 300, 150, 15, 5}},
};

TEST(DltCheck, EveryHitPairOfEachVersion) {
    for (const VersionCase& v : kVersions) {
        SCOPED_TRACE(v.issue);
        std::string input;
        for (int f = 0; f <= 5; ++f)
            for (int b = 0; b <= 2; ++b) input += TicketWithHits(f, b) + "\n";
        const DltPrizeTable table = DltPrizeTableAt(v.issue, false);
        ASSERT_NE(table.version, nullptr);
        EXPECT_EQ(table.version->firstIssue, v.firstIssue);
        const auto run = CheckDltLines(kDraw, table, input);
        ASSERT_TRUE(run);
        ASSERT_EQ(run->RowCount(), 18);
        EXPECT_EQ(run->refusedCount, 0);
        std::int64_t total = 0;
        std::vector<std::int64_t> counts(kDltLevelMax + 1, 0);
        for (int f = 0; f <= 5; ++f)
            for (int b = 0; b <= 2; ++b) {
                SCOPED_TRACE(std::to_string(f) + "+" + std::to_string(b));
                const int r = f * 3 + b;
                const DltCheckRow& row = run->rows[static_cast<size_t>(r)];
                ASSERT_TRUE(row.valid);
                EXPECT_EQ(row.frontHits, f);
                EXPECT_EQ(row.backHits, b);
                EXPECT_EQ(row.level, v.level[f][b]);
                EXPECT_EQ(run->AmountOf(r), v.amounts[static_cast<size_t>(v.level[f][b])]);
                total += v.amounts[static_cast<size_t>(v.level[f][b])];
                ++counts[static_cast<size_t>(v.level[f][b])];
            }
        EXPECT_EQ(run->total, total);
        for (size_t l = 0; l <= kDltLevelMax; ++l) EXPECT_EQ(run->levelCounts[l], counts[l]) << l;
        EXPECT_EQ(table.levelCount, static_cast<int>(v.amounts.size()) - 1);
    }
}

TEST(DltCheck, AdditionalAndEstimates) {
    // 19019 rules: 追加 adds 80 % of the first and second prizes, nothing elsewhere.
    const std::string input = TicketWithHits(5, 2) + "\n" + TicketWithHits(5, 1) + "\n" + TicketWithHits(5, 0) + "\n" +
                              TicketWithHits(0, 2) + "\n";
    const auto plain = CheckDltLines(kDraw, DltPrizeTableAt("21102", false), input);
    const auto played = CheckDltLines(kDraw, DltPrizeTableAt("21102", true), input);
    ASSERT_TRUE(plain && played);
    EXPECT_EQ(plain->total, 5000000 + 200000 + 10000 + 5);
    EXPECT_EQ(played->total, 9000000 + 360000 + 10000 + 5);
    EXPECT_EQ(played->AmountOf(0), 9000000);
    // The floating levels are estimates; the fixed ones are not.
    EXPECT_EQ(DltEstimatedLevelsWon(*played), (std::vector<std::string_view>{"一等奖", "二等奖"}));
    EXPECT_EQ(
        DltLevelCountsText(*plain),
        "注数：一等奖 1，二等奖 1，三等奖 1，四等奖 0，五等奖 0，六等奖 0，七等奖 0，八等奖 0，九等奖 1，未中奖 0");

    // 2014 rules: 追加 on the fourth level adds 100 (unverified, so an estimate).
    const auto older = CheckDltLines(kDraw, DltPrizeTableAt("18150", true), TicketWithHits(4, 1) + "\nbad\n");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->total, 300);
    EXPECT_EQ(older->refusedCount, 1);
    EXPECT_EQ(older->RefusalOf(1), LineRefusal::UnknownCharacter);
    EXPECT_EQ(DltEstimatedLevelsWon(*older), (std::vector<std::string_view>{"四等奖"}));
    EXPECT_EQ(DltLevelCountsText(*older),
              "注数：一等奖 0，二等奖 0，三等奖 0，四等奖 1，五等奖 0，六等奖 0，未中奖 0（输入错误 1 行）");

    // 26015 paid the high scale: 4+1 wins 380.
    const auto high = CheckDltLines(kDraw, DltPrizeTableAt("26015", false), TicketWithHits(4, 1) + "\n");
    ASSERT_TRUE(high);
    EXPECT_EQ(high->total, 380);
}

// Real draws of the bundled history, the hits counted by hand.
TEST(DltCheck, RealDrawsOfTheHistory) {
    DrawHistory history;
    history.Append("14001", "05 13 20 23 29|08 11");
    history.Append("21102", "02 08 11 16 23|02 07");
    history.Append("26020", "01 10 21 23 29|10 12");
    struct Case {
        int index;
        const char* line;
        int front, back, level;
        std::int64_t amount;
    };
    const Case cases[] = {
        // 14001, launch rules: 05 13 20 23 + 11 is four front and one back: 五等奖 500.
        {0, "05 13 20 23 01|11 12", 4, 1, 5, 500},
        // 13 29 and 08 11: two and two, 七等奖 10.
        {0, "01 02 03 13 29|08 11", 2, 2, 7, 10},
        // 21102, nine levels: 02 08 11 + 02 07, three and two: 六等奖 200.
        {1, "02 08 11 30 31|07 02", 3, 2, 6, 200},
        // 16 23 and nothing behind: no prize.
        {1, "16 23 30 31 32|01 03", 2, 0, 0, 0},
        // 26020, seven levels at the normal scale: 01 10 21 23 + 10 is 4+1: 四等奖 300.
        {2, "01 10 21 23 35|10 01", 4, 1, 4, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const DltCheckOutcome outcome = RunDltPrizeCheck(history, c.index, c.line, false);
        ASSERT_TRUE(outcome.ran);
        const DltCheckRow& row = outcome.run.rows.at(0);
        EXPECT_EQ(row.frontHits, c.front);
        EXPECT_EQ(row.backHits, c.back);
        EXPECT_EQ(row.level, c.level);
        EXPECT_EQ(outcome.run.total, c.amount);
        EXPECT_EQ(outcome.status, "预计奖金为：" + std::to_string(c.amount) + "元。");
    }
    const DltCheckOutcome last = RunDltPrizeCheck(history, 2, "", false);
    const PrizeRuleVersion* rules = last.run.prizes.version;
    EXPECT_EQ(RuleVersionsText(GameId::Dlt, {&rules, 1}), "奖级规则：大乐透 26014 起");
    EXPECT_FALSE(RunDltPrizeCheck(history, 3, "", false).ran);
    EXPECT_FALSE(RunDltPrizeCheck(DrawHistory{}, 0, "", false).ran);
}

}  // namespace
}  // namespace mirelk
