// The figures behind each recommended number, as its tooltip names them.

#include <gtest/gtest.h>

#include "core/recommend_figures.h"
#include "core/stats.h"
#include "history_test_util.h"

using namespace mirelk;

TEST(RecommendationFigures, EachNumberNamesTheFigureItsPickCompared) {
    DrawHistory history;
    history.LoadText(mirelk::testing::RealHistoryText());
    const Recommendations picks = ComputeRecommendations(history);
    const RecommendationFigures figures = ExplainRecommendations(history, picks);

    // Texts 0 to 3 belong to the four front picks and texts 4 and 5 to the two blue picks, so text
    // 5 is checked against blues[1].
    EXPECT_EQ(figures.omission[0], "已遗漏 " + std::to_string(RedOmission(history, picks.omission.reds[0])) + " 期");
    EXPECT_EQ(figures.omission[5], "已遗漏 " + std::to_string(BlueOmission(history, picks.omission.blues[1])) + " 期");
    const auto f10 = WindowCounts(history, 10);
    const auto f150 = WindowCounts(history, 150);
    // The window quoted depends on the pick and not only on its group: hot text 0 counts over ten
    // draws but hot text 5 over 150, so each expectation reads the counts of its own window.
    EXPECT_EQ(figures.hot[0],
              "最近 10 期出现 " + std::to_string(f10[static_cast<size_t>(RedSlot(picks.hot.reds[0]))]) + " 次");
    EXPECT_EQ(
        figures.probability[3],
        "最近 150 期出现 " + std::to_string(f150[static_cast<size_t>(RedSlot(picks.probability.reds[3]))]) + " 次");
    EXPECT_EQ(figures.hot[5],
              "最近 150 期出现 " + std::to_string(f150[static_cast<size_t>(BlueSlot(picks.hot.blues[1]))]) + " 次");
}

TEST(RecommendationFigures, NothingToExplainBelow150Draws) {
    DrawHistory history;
    history.LoadText(mirelk::testing::RealHistoryText());
    while (history.Count() > 149) history.Remove(history.Count() - 1);
    // Removing from the end leaves 149 draws, one short of what the picks need, so the picks
    // passed in are the zero-filled ones and must yield no text.
    const RecommendationFigures figures = ExplainRecommendations(history, ComputeRecommendations(history));
    for (const auto* texts : {&figures.omission, &figures.hot, &figures.probability})
        for (const std::string& text : *texts) EXPECT_EQ(text, "");
}

TEST(RecommendationFigures, DltFiguresReadTheBackZoneOfItsOwnGame) {
    DrawHistory history(Dlt);
    ASSERT_TRUE(history.LoadFile(MIRELK_TEST_DATA_DIR "/dlt-his.xml").Whole());
    const Recommendations picks = ComputeRecommendations(history);
    const RecommendationFigures figures = ExplainRecommendations(history, picks);
    // Text 4 is the first back pick. Where a back number's slot lies depends on the game, hence
    // the Dlt argument to BackSlot below.
    EXPECT_EQ(figures.omission[4], "已遗漏 " + std::to_string(BackOmission(history, picks.omission.blues[0])) + " 期");
    const auto f150 = WindowCounts(history, 150);
    EXPECT_EQ(figures.hot[5], "最近 150 期出现 " +
                                  std::to_string(f150[static_cast<size_t>(BackSlot(Dlt, picks.hot.blues[1]))]) + " 次");
    // The first probability pick is quoted over 10 draws, while the fourth one, checked in the
    // first test, is quoted over 150.
    EXPECT_EQ(figures.probability[0],
              "最近 10 期出现 " +
                  std::to_string(WindowCounts(history, 10)[static_cast<size_t>(FrontSlot(picks.probability.reds[0]))]) +
                  " 次");
}
