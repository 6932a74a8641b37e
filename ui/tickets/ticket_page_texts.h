#pragma once
// The texts of the scoring, prize check and recommendation pages that differ
// by game.

namespace mirelk::texts {

// The prize check page's 追加 check box: every ticket checked as played with 追加.
inline constexpr const char* kAdditionalBox = "追加投注";
// The recommendation page's zone labels of 大乐透.
inline constexpr const char* kRecommendFrontLabel = "前区:";
inline constexpr const char* kRecommendBackLabel = "后区:";

}  // namespace mirelk::texts
