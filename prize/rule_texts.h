#pragma once
// The texts that name the prize rules a check or a replay used and the levels
// it priced at an estimate.

#include <span>
#include <string>
#include <string_view>

#include "core/game.h"
#include "prize/game_prize_table.h"
#include "prize/prize_rules.h"

namespace mirelk {

// «奖级规则：双色球 2003001 起»; several versions are listed oldest first,
// «奖级规则：大乐透 14054 起，19019 起». Empty without a version.
std::string RuleVersionsText(GameId game, std::span<const PrizeRuleVersion* const> versions);

// «一等奖、二等奖的奖金按估算金额计入»; empty without a level.
std::string EstimatedLevelsText(std::span<const std::string_view> levelNames);

// «按实际奖金计 152 期，按估计奖金计 3378 期»: the draws priced from what they
// paid (the prize file) and those priced from the rules' amounts and estimates.
std::string PaidPricingText(const PaidPricing& pricing);

}  // namespace mirelk
