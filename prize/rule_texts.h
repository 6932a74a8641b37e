#pragma once
// The texts that name the prize rules a check or a replay used and the levels
// it priced at an estimate.

#include <span>
#include <string>
#include <string_view>

#include "core/game.h"
#include "prize/prize_rules.h"

namespace mirelk {

// «奖级规则：双色球 2003001 起»; several versions are listed oldest first,
// «奖级规则：大乐透 14054 起，19019 起». Empty without a version.
std::string RuleVersionsText(GameId game, std::span<const PrizeRuleVersion* const> versions);

// «一等奖、二等奖的奖金按估算金额计入»; empty without a level.
std::string EstimatedLevelsText(std::span<const std::string_view> levelNames);

}  // namespace mirelk
