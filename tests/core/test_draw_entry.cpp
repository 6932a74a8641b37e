#include <gtest/gtest.h>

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
