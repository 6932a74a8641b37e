/*
 * Joins rule versions, level names and pricing counts into Chinese sentences for display, giving
 * empty text when a list has nothing to name.
 */
#include "prize/rule_texts.h"

namespace mirelk {

std::string RuleVersionsText(GameId game, std::span<const PrizeRuleVersion* const> versions) {
    if (versions.empty()) return {};
    std::string text = "奖级规则：";
    text.append(GameOf(game).chineseName).append(" ");
    // The order is the caller's: nothing is sorted here, so versions must arrive oldest first, and
    // each pointer must be non-null because it is dereferenced.
    for (std::size_t i = 0; i < versions.size(); ++i) {
        if (i > 0) text += "，";
        text.append(versions[i]->firstIssue).append(" 起");
    }
    return text;
}

std::string EstimatedLevelsText(std::span<const std::string_view> levelNames) {
    if (levelNames.empty()) return {};
    std::string text;
    for (std::size_t i = 0; i < levelNames.size(); ++i) {
        if (i > 0) text += "、";
        text.append(levelNames[i]);
    }
    return text + "的奖金按估算金额计入";
}

std::string PaidPricingText(const PaidPricing& pricing) {
    return "按实际奖金计 " + std::to_string(pricing.paidDraws) + " 期，按估计奖金计 " +
           std::to_string(pricing.estimatedDraws) + " 期";
}

}  // namespace mirelk
