// The history chart's cells and grid for each game.

#include <gtest/gtest.h>

#include <vector>

#include "core/history_chart.h"

using namespace mirelk;

TEST(HistoryChart, CellsAndLinesOfEachGame) {
    // 双色球's grid as it has always been: 0, 10 … 330, 331, 341 … 491.
    std::vector<int> ssq;
    for (int x = 0; x <= 330; x += 10) ssq.push_back(x);
    ssq.push_back(331);
    for (int x = 341; x <= 491; x += 10) ssq.push_back(x);
    EXPECT_EQ(ChartColumnLines(Ssq), ssq);
    // 大乐透: 0 … 350 around the 35 fronts, 351, 361 … 471 around the 12 backs.
    std::vector<int> dlt;
    for (int x = 0; x <= 350; x += 10) dlt.push_back(x);
    dlt.push_back(351);
    for (int x = 361; x <= 471; x += 10) dlt.push_back(x);
    EXPECT_EQ(ChartColumnLines(Dlt), dlt);
    EXPECT_EQ(ChartWidthOf(Dlt), dlt.back() + 1);
    // Every cell lies between two lines, one pixel from each.
    for (const GameDescription* game : kGames) {
        const std::vector<int> lines = ChartColumnLines(*game);
        for (int n = 1; n <= game->front.pool; ++n) EXPECT_EQ(lines[static_cast<size_t>(n - 1)], FrontCellLeft(n) - 1);
        for (int b = 1; b <= game->back.pool; ++b)
            EXPECT_EQ(lines[static_cast<size_t>(game->front.pool + 1 + b - 1)], BackCellLeft(*game, b) - 1);
    }
}

TEST(HistoryChart, MarksOfADltDraw) {
    const std::string text = "03 09 17 28 35|5 12";
    const std::vector<ChartMark> marks = ChartMarks(text, Dlt);
    ASSERT_EQ(marks.size(), 7u);
    const int lefts[] = {21, 81, 161, 271, 341, 392, 462};
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].left, lefts[i]) << i;
        EXPECT_EQ(marks[i].blue, i >= 5) << i;
    }
    EXPECT_EQ(marks[5].text, "5");
    // A draw of the other game, or one that breaks the rule, has no cells.
    EXPECT_TRUE(ChartMarks("01 02 03 04 05 06|07", Dlt).empty());
    EXPECT_TRUE(ChartMarks("01 02 03 04 36|01 02", Dlt).empty());
    EXPECT_TRUE(ChartMarks("03 09 17 28 35|5 12", Ssq).empty());
    EXPECT_EQ(ChartMarks("01 02 03 04 05 06|07", Ssq).size(), 7u);
}
