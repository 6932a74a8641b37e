#pragma once
// Why each recommended number was chosen: the figure its pick compared, for the
// recommendation page's tooltips.

#include <array>
#include <string>

#include "core/recommend.h"

namespace mirelk {

// The windows the hot and probability picks read: reds 1-4, then blues 1-2.
inline constexpr std::array<int, 6> kRecommendationWindows = {10, 30, 70, 150, 70, 150};

// One text per number of a group, reds 1-4 then blues 1-2; empty where the group
// holds 0 (fewer than 150 draws).
using RecommendationTexts = std::array<std::string, 6>;

struct RecommendationFigures {
    RecommendationTexts omission;     // "已遗漏 12 期"
    RecommendationTexts hot;          // "最近 10 期出现 5 次"
    RecommendationTexts probability;  // the same, for the least frequent
};

RecommendationFigures ExplainRecommendations(const DrawHistory& history, const Recommendations& picks);

}  // namespace mirelk
