/*
 * Turns a finished ReplayResult into the Chinese texts that report it. The functions only read the
 * result and keep no state. In Summary one Figures value sets the style of the tickets, draws and
 * money alike, while the wording on rules, estimates and pricing comes from helpers outside the
 * replay.
 */
#include "replay/replay_texts.h"

#include <string_view>
#include <vector>

#include "core/decimal_text.h"
#include "prize/rule_texts.h"

namespace mirelk::replay_texts {

std::string FigureText(std::int64_t value, Figures figures) {
    return figures == Figures::Grouped ? GroupedNumber(value) : std::to_string(value);
}

std::string Summary(const ReplayResult& result, Figures figures) {
    const auto figure = [figures](std::int64_t value) { return FigureText(value, figures); };
    return "投注 " + figure(result.tickets) + " 注，回测 " + figure(result.Draws()) + " 期，花费 " +
           figure(result.cost) + " 元，奖金 " + figure(result.winnings) + " 元，回报率 " +
           FixedDecimals(result.returnPercent, 2) + "%";
}

std::string ExpectedText(double expected, Figures figures) {
    // The decimals are fixed first because GroupThousands takes written text, not a number.
    const std::string text = FixedDecimals(expected, 4);
    return figures == Figures::Grouped ? GroupThousands(text) : text;
}

std::string RulesText(const ReplayResult& result) { return RuleVersionsText(GameId::Ssq, result.rules); }

std::string EstimatesText(const ReplayResult& result) {
    std::vector<std::string_view> names;
    // Walks from the first class down, so the names come out in prize order; index 0 is no class.
    for (int level = 1; level <= kPrizeLevelCount; ++level)
        if (result.estimated[static_cast<size_t>(level)]) names.push_back(PrizeLevelTitle(level));
    return EstimatedLevelsText(names);
}

std::string PricingText(const ReplayResult& result) {
    return result.withPaidPrizes ? PaidPricingText(result.pricing) : std::string();
}

std::string SkippedDrawsText(const ReplayResult& result) {
    // Empty when nothing was skipped, which lets a caller leave the remark out.
    if (result.skippedDraws <= 0) return {};
    return "不合规则未计入: " + std::to_string(result.skippedDraws) + " 期";
}

}  // namespace mirelk::replay_texts
