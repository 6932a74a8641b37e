#pragma once
// The three recommended groups of four reds and two blues, computed once from the
// history: longest absent, most frequent, least frequent in recent windows.
//
// A history of another game gets groups of the same size over its own zones
// (大乐透: four front numbers 1..35, two back numbers 1..12). The size follows
// each zone's pool rather than its picks: four of 33 reds and two of 16 blues
// are each about an eighth of their pool, and so are four of 35 front numbers
// and two of 12 back numbers. Both games draw three times a week, so the
// windows (10, 30, 70, 150 draws) and the 150 draws needed cover the same time.

#include <array>

#include "core/history.h"

namespace mirelk {

// Six numbers per group: reds 1-4, then blues 1-2 (大乐透: front numbers, then
// back numbers); 0 where nothing was computed.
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
