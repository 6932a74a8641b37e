// The 双色球 prize table the check and the replay look levels up in: the rules
// of prize_rules as they are, resolved by issue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prize/rule_texts.h"
#include "prize/ssq_prize_table.h"

namespace mirelk {
namespace {

const PrizeRuleBook& SsqBook() { return PrizeRulesOf(GameId::Ssq); }

// Today's figures, written out: the table is where they now come from.
TEST(SsqPrizeTable, TodaysFiguresByteForByte) {
    const SsqPrizeTable& table = NewestSsqPrizeTable();
    ASSERT_NE(table.version, nullptr);
    EXPECT_EQ(table.version->firstIssue, "2003001");
    const std::array<std::array<std::int8_t, 2>, 7> levels = {{
        {0, 6},
        {0, 6},
        {0, 6},
        {0, 5},
        {5, 4},
        {4, 3},
        {2, 1},
    }};
    EXPECT_EQ(table.level, levels);
    EXPECT_EQ(table.amount, (std::array<std::int32_t, 7>{0, 5000000, 200000, 3000, 200, 10, 5}));
    EXPECT_EQ(table.name,
              (std::array<std::string_view, 7>{"", "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖"}));
    EXPECT_EQ(table.estimate, (std::array<bool, 7>{false, true, true, false, false, false, false}));
    EXPECT_EQ(table.LevelOf(7, true), kNoPrize);
    EXPECT_EQ(table.LevelOf(-1, true), kNoPrize);
    EXPECT_EQ(table.AmountOf(7), 0);
}

// Every hit pair of every version, at its first issue and with no issue, is
// the award of the rules themselves.
TEST(SsqPrizeTable, EveryHitPairOfEveryVersionIsTheRulesAward) {
    for (const PrizeRuleVersion& version : SsqBook().versions) {
        for (std::string_view issue : {std::string_view{}, version.firstIssue}) {
            const SsqPrizeTable table = BuildSsqPrizeTable(version, issue);
            EXPECT_EQ(table.version, &version);
            for (int reds = 0; reds <= kRedsPerTicket; ++reds) {
                for (int blue = 0; blue <= 1; ++blue) {
                    const PrizeAward award = AwardOf(version, reds, blue, false, issue);
                    const std::string where =
                        std::string(version.firstIssue) + " " + std::to_string(reds) + "+" + std::to_string(blue);
                    const int level = table.LevelOf(reds, blue == 1);
                    ASSERT_EQ(level, award.level) << where;
                    EXPECT_EQ(table.AmountOf(level), award.amount) << where;
                    if (level != kNoPrize) {
                        EXPECT_EQ(table.name[static_cast<size_t>(level)], award.name) << where;
                        EXPECT_EQ(table.estimate[static_cast<size_t>(level)], award.estimate) << where;
                    }
                }
            }
        }
    }
}

TEST(SsqPrizeTable, VersionInForceAtTheIssueAndTheFirstForAnUnplacedOne) {
    for (std::string_view issue : {"2003001", "03001", "2019019", "2026133"})
        EXPECT_EQ(SsqPrizeTableAt(issue).version, VersionAt(SsqBook(), issue)) << issue;
    // Histories may hold issues no rule places; they were always priced with the
    // one table, the first version's.
    for (std::string_view issue : {"", "1", "77", "20240003", "1999001", "abc"})
        EXPECT_EQ(SsqPrizeTableAt(issue).version, &SsqBook().versions.front()) << issue;
}

// A level paid at listed issues only must have a column in the check and a
// class in the replay before its issues are listed, or it would be dropped.
TEST(SsqPrizeTable, EveryLevelThatCanWinHasAColumn) {
    for (const PrizeRuleVersion& version : SsqBook().versions)
        for (std::size_t i = 0; i < version.levels.size(); ++i) {
            const PrizeLevelRule& level = version.levels[i];
            const bool canWin = !level.onlyAtListedIssues || !level.issues.empty();
            if (canWin) {
                EXPECT_LE(static_cast<int>(i) + 1, kPrizeLevelCount) << level.name;
            }
        }
}

TEST(RuleTexts, VersionsAndEstimatedLevels) {
    const PrizeRuleVersion* ssq = &SsqBook().versions.front();
    EXPECT_EQ(RuleVersionsText(GameId::Ssq, {&ssq, 1}), "奖级规则：双色球 2003001 起");
    const PrizeRuleBook& dlt = PrizeRulesOf(GameId::Dlt);
    ASSERT_GE(dlt.versions.size(), 3u);
    const std::vector<const PrizeRuleVersion*> two = {&dlt.versions[1], &dlt.versions[2]};
    EXPECT_EQ(RuleVersionsText(GameId::Dlt, two), "奖级规则：大乐透 14054 起，19019 起");
    EXPECT_EQ(RuleVersionsText(GameId::Ssq, {}), "");

    const std::vector<std::string_view> floating = {"一等奖", "二等奖"};
    EXPECT_EQ(EstimatedLevelsText(floating), "一等奖、二等奖的奖金按估算金额计入");
    EXPECT_EQ(EstimatedLevelsText({}), "");
}

}  // namespace
}  // namespace mirelk
