#pragma once
// The three recommended groups of four reds and two blues, computed once from the
// history: longest absent, most frequent, least frequent in recent windows.

#include <array>

#include "core/history.h"

namespace mirelk {

// Six numbers per group: reds 1-4, then blues 1-2; 0 where nothing was computed.
struct RecommendationGroup {
    std::array<int, 4> reds{};
    std::array<int, 2> blues{};
};

struct Recommendations {
    RecommendationGroup omission;     // "遗漏推荐"
    RecommendationGroup hot;          // "热号推荐"
    RecommendationGroup probability;  // "概率推荐"
};

inline constexpr int kRecommendationMinDraws = 150;
inline constexpr const char* kOmissionGroupName = "遗漏推荐";
inline constexpr const char* kHotGroupName = "热号推荐";
inline constexpr const char* kProbabilityGroupName = "概率推荐";

// All zero when the history holds fewer than 150 draws.
Recommendations ComputeRecommendations(const DrawHistory& history);

}  // namespace mirelk
