#include "replay/replay_texts.h"

#include <cstdio>

namespace mirelk::replay_texts {

std::string Summary(const ReplayResult& result) {
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", result.returnPercent);
    return "投注 " + std::to_string(result.tickets) + " 注，回测 " + std::to_string(result.Draws()) + " 期，花费 " +
           std::to_string(result.cost) + " 元，奖金 " + std::to_string(result.winnings) + " 元，回报率 " + percent;
}

std::string ExpectedText(double expected) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.4f", expected);
    return buffer;
}

std::string SkippedDrawsText(const ReplayResult& result) {
    if (result.skippedDraws <= 0) return {};
    return "不合规则未计入: " + std::to_string(result.skippedDraws) + " 期";
}

}  // namespace mirelk::replay_texts
