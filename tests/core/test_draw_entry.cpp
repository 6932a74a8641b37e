#include <gtest/gtest.h>

#include <set>

#include "core/draw_entry.h"
#include "core/history_chart.h"

using namespace mirelk;

TEST(NewDraw, ChecksFieldsAndTheLineRule) {
    struct Case {
        const char* issue;
        const char* numbers;
        NewDrawCheck expected;
    };
    const Case cases[] = {
        {"", "6-12-17-19-31-32-6", NewDrawCheck::MissingField},
        {"156", "", NewDrawCheck::MissingField},
        {"156", "1 2 3 4 5 6", NewDrawCheck::BadNumbers},     // six tokens
        {"156", "40 2 3 4 5 6 7", NewDrawCheck::BadNumbers},  // red 40
        {"156", "5 5 6 7 8 9 1", NewDrawCheck::BadNumbers},   // repeated red
        {"156", "1 2 3 4 5 6 17", NewDrawCheck::BadNumbers},  // blue 17
        {"156", "1 2 3 4 5 6 0", NewDrawCheck::BadNumbers},   // blue 0
        {"156", "6-12-17-19-31-32-6", NewDrawCheck::Accepted},
        {"156", "7a 2 3 4 5 6 7", NewDrawCheck::Accepted},                            // reads as 7 2 3 4 5 6 + 7
        {"156", "1:2:3:4:5:6:7", NewDrawCheck::Accepted},                             // ':' separates too
        {"156", "０６，１２，１７，１９，３１，３２＋０６", NewDrawCheck::Accepted},  // typed with an input method
        {"156", "０６，１２，１７，１９，３１，３２", NewDrawCheck::BadNumbers},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNewDraw(c.issue, c.numbers), c.expected) << c.issue << " / " << c.numbers;
}

// A draw typed with an input method is kept in ASCII, so the statistics, the
// charts and the prize check (which read tokens without the line rule) and
// the single-byte history file see its numbers.
TEST(NewDraw, InputMethodNumbersAreKeptInAscii) {
    DrawHistory history;
    history.Append("156", "０６　１２、１７；１９，３１｜３２＋０６");
    EXPECT_EQ(history.NumbersText(0), "06 12,17,19,31|32+06");
    EXPECT_EQ(history.NumbersAt(0), (Ticket{{6, 12, 17, 19, 31, 32}, 6}));
    EXPECT_EQ(history.ToText(), "156:06 12,17,19,31|32+06\r\n");

    DrawHistory loaded;
    EXPECT_EQ(loaded.LoadText("157:０１ ０２ ０３ ０４ ０５ ０６ ０７\r\n").malformedLine, 0);
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.NumbersText(0), "01 02 03 04 05 06 07");
}

TEST(NewDraw, ProposesTheIssueAfterTheNewest) {
    DrawHistory history;
    EXPECT_EQ(ProposedIssue(history), "");
    history.Append("154", "1 2 3 4 5 6 7");
    history.Append("155", "1 2 3 4 5 6 7");
    EXPECT_EQ(ProposedIssue(history), "156");
    history.Append("2024099x", "1 2 3 4 5 6 7");  // read as a number up to the first non-digit
    EXPECT_EQ(ProposedIssue(history), "2024100");
}

TEST(HistoryChart, MarksKeepTheTokensAndTheirCells) {
    const auto marks = ChartMarks("06 7a-12+19:31|33 1");
    ASSERT_EQ(marks.size(), 7u);
    const int lefts[] = {51, 61, 111, 181, 301, 321, 332};
    const char* texts[] = {"06", "7a", "12", "19", "31", "33", "1"};
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].left, lefts[i]);
        EXPECT_EQ(marks[i].text, texts[i]);
        EXPECT_EQ(marks[i].blue, i == 6);
    }
    EXPECT_EQ(BlueCellLeft(16), 482);
    EXPECT_EQ(BlueCellLeft(16) + kChartCellWidth, kChartWidth - 1);  // the last blue cell ends at the last line
    EXPECT_TRUE(ChartMarks("40 2 3 4 5 6 7").empty());
    EXPECT_TRUE(ChartMarks("1 2 3 4 5 6").empty());
}

TEST(HistoryChart, FirstRowShowsTheNewest33) {
    EXPECT_EQ(ChartFirstRowAfterLoad(0), 0);
    EXPECT_EQ(ChartFirstRowAfterLoad(10), 0);
    EXPECT_EQ(ChartFirstRowAfterLoad(33), 0);
    EXPECT_EQ(ChartFirstRowAfterLoad(100), 67);
    EXPECT_EQ(ClampChartFirstRow(-3, 100), 0);
    EXPECT_EQ(ClampChartFirstRow(150, 100), 100);
    EXPECT_EQ(ClampChartFirstRow(40, 100), 40);
}

// Chart row k lies on list row k whatever the style's frame: the chart's top
// grid line on the first row's top edge, its 33 rows ending where the list's
// rows end, the strip right above.
TEST(HistoryChart, ChartRowsLieOnTheListRows) {
    struct Case {
        int listTop, listHeight, frame;
        ChartPlacement expected;
    };
    const Case cases[] = {
        {11, 486, 1, {22, 34, 19}},
        {11, 486, 2, {20, 33, 18}},
        {11, 486, 0, {24, 35, 20}},
        {0, 500, 3, {32, 35, 20}},
    };
    for (const Case& c : cases) {
        const ChartPlacement placement = ChartBesideList(c.listTop, c.listHeight, c.frame);
        EXPECT_EQ(placement, c.expected) << c.frame;
        const int rowsTop = c.listTop + c.frame + placement.listHeaderHeight;
        EXPECT_EQ(placement.chartTop, rowsTop);
        EXPECT_EQ(placement.chartTop + kChartRows * kChartRowHeight, c.listTop + c.listHeight - c.frame);
        EXPECT_EQ(placement.stripTop + kChartStripHeight, placement.chartTop);
    }
}

// One or two digits go in the pixel font, centred in the cell with a pixel of
// the cell's colour before either grid line; anything else is left to a font.
TEST(HistoryChart, DigitsFitTheCellWithAGapToTheLines) {
    struct Case {
        const char* text;
        std::optional<ChartGlyphRun> run;
    };
    // The cell of red 10 (91 .. 99) in chart row 2 (cell 29 .. 41).
    const Case cases[] = {
        {"10", ChartGlyphRun{92, 32}}, {"6", ChartGlyphRun{94, 32}}, {"06", ChartGlyphRun{92, 32}},
        {"7a", std::nullopt},          {"007", std::nullopt},        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChartGlyphsIn(c.text, RedCellLeft(10), 29, 13), c.run) << c.text;
    // In the strip (15 high) the glyphs stand 4 pixels down.
    EXPECT_EQ(ChartGlyphsIn("33", RedCellLeft(33), 0, kChartStripHeight), (ChartGlyphRun{322, 4}));

    // Two glyphs end a pixel before the cell's last column and the next line.
    const int twoWide = 2 * kChartGlyphWidth + kChartGlyphSpacing;
    for (int red = 1; red <= 33; ++red) {
        const int left = ChartGlyphsIn("00", RedCellLeft(red), 0, 13)->left;
        EXPECT_EQ(left, RedCellLeft(red) + kChartTextInset) << red;
        EXPECT_EQ(left + twoWide, RedCellLeft(red) + kChartCellWidth - kChartTextInset) << red;
    }
}

// The ten glyphs differ from one another, keep inside their three columns and
// start at the top row; there is none for a non-digit.
TEST(HistoryChart, GlyphsAreDistinctDigits) {
    std::set<int> seen;  // each glyph's rows packed three bits a row
    for (int digit = 0; digit <= 9; ++digit) {
        int packed = 0;
        for (int y = 0; y < kChartGlyphHeight; ++y) {
            const int row = ChartGlyphRow(digit, y);
            EXPECT_EQ(row >> kChartGlyphWidth, 0) << digit;
            packed = packed << kChartGlyphWidth | row;
        }
        EXPECT_NE(ChartGlyphRow(digit, 0), 0) << digit;
        EXPECT_TRUE(seen.insert(packed).second) << digit;
    }
    for (int y = 0; y < kChartGlyphHeight; ++y) {
        EXPECT_EQ(ChartGlyphRow(10, y), 0);
        EXPECT_EQ(ChartGlyphRow(-1, y), 0);
    }
    EXPECT_EQ(ChartGlyphRow(8, kChartGlyphHeight), 0);
}
