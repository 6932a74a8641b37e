#pragma once
// The texts of the expected value, in the player's words: the odds of a level,
// its kind of amount, and the summary of one ticket and of a list of tickets,
// for the command line and the window alike.

#include <cstdint>
#include <string>
#include <vector>

#include "prize/expected_value.h"

namespace mirelk {

// "1/17721088", "81/8860544": the exact probability in lowest terms.
std::string FractionText(const Fraction& fraction);
// "1/54698.42": one ticket in that many wins, two decimals at most; "-" for 0.
std::string OneInText(const Fraction& probability);
// "6+1", "5+0、4+2": the hit pairs, front+back.
std::string HitsText(const std::vector<HitPair>& hits);
// "固定", "固定（估计）" (a fixed amount resting on an unverified fact) or "浮动（估计）".
std::string AmountKindText(const LevelOdds& level);

// The summary lines of one ticket, and of `tickets` tickets when that is not 1:
// the rule version and issue priced, the chance of any prize, the expected
// return split into fixed and floating levels, the return rate and house edge,
// the pool-based figure when there is one, the list's cost and expected
// winnings, and that overlap does not change an expectation. One line for an
// issue without rules.
std::vector<std::string> ExpectationSummary(const TicketExpectation& one, std::int64_t tickets);

// Said with 追加 under a version whose 追加 rule is not known for some level.
inline constexpr const char* kAdditionalRuleUnknown = "这一版规则的追加奖金未核实：这些奖级按不含追加的奖金计（估计）";

// The line on overlapping tickets, said with every list of more than one ticket.
inline constexpr const char* kOverlapDoesNotChangeExpectation =
    "期望只取决于注数：不论这些号码是否重叠、是否来自复式、胆拖或旋转矩阵缩水，N 注的期望奖金都是单注的 N "
    "倍。号码重叠只改变奖金集中在哪些开奖结果上，不改变期望。";

}  // namespace mirelk
