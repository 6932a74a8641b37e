/*
 * Turns the recommended groups into short texts that state the figure behind each number. Omission
 * texts come straight from FrontOmission and BackOmission, while the hot and probability groups
 * share one path: numbers become ball slots, and each slot is looked up in the counts of the
 * window for its position. A number of 0 leaves its text empty on both paths.
 */
#include "core/recommend_figures.h"

#include "core/stats.h"

namespace mirelk {

namespace {

// Front numbers 1-4, then back numbers 1-2, as ball slots of the game; −1 where the group holds 0.
std::array<int, 6> SlotsOf(const GameDescription& game, const RecommendationGroup& group) {
    std::array<int, 6> slots{};
    for (size_t i = 0; i < 4; ++i) slots[i] = group.reds[i] > 0 ? FrontSlot(group.reds[i]) : -1;
    for (size_t i = 0; i < 2; ++i) slots[4 + i] = group.blues[i] > 0 ? BackSlot(game, group.blues[i]) : -1;
    return slots;
}

RecommendationTexts ExplainByWindow(const DrawHistory& history, const RecommendationGroup& group) {
    RecommendationTexts texts;
    const std::array<int, 6> slots = SlotsOf(history.Game(), group);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] < 0) continue;
        const int window = kRecommendationWindows[i];
        // Each position recounts over its own window, so the index must stay aligned across slots,
        // windows and texts: position 2, the third front number, reads 70 draws.
        const int count = WindowCounts(history, window)[static_cast<size_t>(slots[i])];
        texts[i] = "最近 " + std::to_string(window) + " 期出现 " + std::to_string(count) + " 次";
    }
    return texts;
}

}  // namespace

RecommendationFigures ExplainRecommendations(const DrawHistory& history, const Recommendations& picks) {
    RecommendationFigures figures;
    for (size_t i = 0; i < 4; ++i) {
        const int red = picks.omission.reds[i];
        if (red > 0) figures.omission[i] = "已遗漏 " + std::to_string(FrontOmission(history, red)) + " 期";
    }
    for (size_t i = 0; i < 2; ++i) {
        const int blue = picks.omission.blues[i];
        if (blue > 0) figures.omission[4 + i] = "已遗漏 " + std::to_string(BackOmission(history, blue)) + " 期";
    }
    figures.hot = ExplainByWindow(history, picks.hot);
    figures.probability = ExplainByWindow(history, picks.probability);
    return figures;
}

}  // namespace mirelk
