/*
 * Checks the CSV text made from a list, from a single cell up to the whole scoring table. A
 * CsvTable gives its size and two callbacks, one for titles and one for cells; WriteCsv turns
 * these into pieces of text for a sink, and CsvText returns the same bytes as one string. The
 * sink's return value and the RunControl's cancel flag can both end the writing early.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "scoring/list_csv.h"
#include "scoring/scoring_run.h"

namespace mirelk {
namespace {

TEST(AppendCsvCell, QuotesOnlyWhatNeedsIt) {
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"01 02 03 04 05 06+07", "01 02 03 04 05 06+07"},
        {"", ""},
        {"√", "√"},
        {" 12 ", " 12 "},                              // spaces are data, kept unquoted
        {"01,02", "\"01,02\""},                        // a comma
        {"say \"hi\"", "\"say \"\"hi\"\"\""},          // quotes doubled
        {"\"", "\"\"\"\""},                            // a lone quote
        {"a\nb", "\"a\nb\""},                          // LF
        {"a\rb", "\"a\rb\""},                          // CR
        {"a\r\nb", "\"a\r\nb\""},                      // CR LF
        {"输入错误,\"x\"", "\"输入错误,\"\"x\"\"\""},  // UTF-8 left as it is
    };
    for (const auto& c : cases) {
        // Starting with text already in the string shows that the cell is appended after it and
        // that no separator is added.
        std::string out = "x,";
        AppendCsvCell(out, c.cell);
        EXPECT_EQ(out, std::string("x,") + c.written) << c.cell;
    }
}

// A made-up table of three columns. The middle one needs quoting in its title and in every cell:
// row 1 holds r1,"q" and is written as "r1,""q""".
CsvTable Numbers(int rows) {
    // The titles are string literals, so the returned views stay valid; the cells are built on
    // each call and therefore returned as strings.
    return {3, rows, [](int column) -> std::string_view { return column == 0   ? "序号"
                                                                 : column == 1 ? "a,b"
                                                                               : "c"; },
            [](int row, int column) {
                const std::string number = std::to_string(row);
                if (column != 1) return number;
                std::string cell = "r";
                return cell.append(number).append(",\"q\"");
            }};
}

TEST(WriteCsv, ByteOrderMarkHeaderAndCrLfAfterEveryRow) {
    EXPECT_EQ(CsvText(Numbers(2)),
              "\xEF\xBB\xBF"
              "序号,\"a,b\",c\r\n"
              "0,\"r0,\"\"q\"\"\",0\r\n"
              "1,\"r1,\"\"q\"\"\",1\r\n");
    // A table without rows still gets its byte order mark and header.
    EXPECT_EQ(CsvText(Numbers(0)), "\xEF\xBB\xBF序号,\"a,b\",c\r\n");
}

TEST(WriteCsv, ALongListComesInWholeRowsAndCanBeStopped) {
    constexpr int kRows = 50'000;  // about a megabyte: many pieces
    // The text made in one go is the reference that the joined pieces must equal.
    const std::string whole = CsvText(Numbers(kRows));
    std::vector<std::string> pieces;
    std::atomic<std::int64_t> progress{0};
    ASSERT_TRUE(WriteCsv(
        Numbers(kRows),
        [&](std::string_view piece) {
            pieces.emplace_back(piece);
            return true;
        },
        RunControl{nullptr, &progress, 0}));
    // Several pieces prove that the text is handed over while it is being made, not in one block
    // at the end.
    ASSERT_GT(pieces.size(), 4u);
    std::string joined;
    for (const std::string& piece : pieces) {
        // No cell of this table holds a line break, so a piece ending in CR LF ends with a
        // complete row.
        EXPECT_TRUE(piece.ends_with("\r\n"));
        joined += piece;
    }
    EXPECT_EQ(joined, whole);
    // Progress counts the rows only; the header is not included.
    EXPECT_EQ(progress.load(), kRows);

    // A sink that fails its second piece gets no third; so does a cancel.
    int calls = 0;
    // The first call returns true and the second false, after which WriteCsv must stop and report
    // false.
    EXPECT_FALSE(WriteCsv(Numbers(kRows), [&](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    // Set before the start, so the sink must not be called at all, not even for the header.
    std::atomic<bool> cancel{true};
    calls = 0;
    EXPECT_FALSE(WriteCsv(
        Numbers(kRows),
        [&](std::string_view) {
            ++calls;
            return true;
        },
        RunControl{&cancel, nullptr, 0}));
    EXPECT_EQ(calls, 0);
}

// The scoring list: its 23 titles, then each row of the list's current order
// with the cells the list shows.
TEST(ScoringCsvTable, EveryColumnOfEveryRowInTheListsOrder) {
    DrawHistory history;
    ASSERT_TRUE(history.LoadFile(MIRELK_TEST_DATA_DIR "/ssq-history.txt").ok);
    // The empty line gets no row and no number, so the tickets are 1 and 3 and the refused line is
    // 2. That line holds a comma and quotes to take the quoting through the whole path.
    ScoringRun run = RunScoring(history, "01 02 03 04 05 06+07\n\nbad, \"line\"\n05 10 15 20 32 33+01\n");
    SortState state;
    state.Click(kScoringTotalColumn);
    state.Click(kScoringTotalColumn);  // the highest first
    SortScoringRows(run, state);

    const std::string csv = CsvText(ScoringCsvTable(run));
    std::string expected = "\xEF\xBB\xBF";
    for (int column = 0; column < kScoringColumnCount; ++column) {
        if (column > 0) expected += ',';
        // Titles are added as they are, so this comparison expects none of them to need quoting.
        expected += ScoringColumnTitle(column);
    }
    expected += "\r\n";
    // Which ticket scores higher depends on the history, so the expected first row is taken from
    // the sorted order: row 0 is numbered 1, and the other ticket is numbered 3.
    EXPECT_TRUE(csv.starts_with(expected + (run.order[0] == 0 ? "1,01 02" : "3,05 10"))) << csv;
    for (int position = 0; position < run.RowCount(); ++position) {
        // The order maps a place in the list to a row of the run; CellText takes the row, not the
        // place.
        const int row = run.order[static_cast<size_t>(position)];
        for (int column = 0; column < kScoringColumnCount; ++column) {
            if (column > 0) expected += ',';
            AppendCsvCell(expected, run.CellText(row, column));
        }
        expected += "\r\n";
    }
    EXPECT_EQ(csv, expected);
    // The refused line is last (its total reads as 0), quoted, with its empty sub-scores.
    std::string refusedRow = "2,\"bad, \"\"line\"\"\",输入错误";
    // Three cells are already written, so one comma for each remaining column completes the row:
    // 23 - 3 = 20 empty cells.
    refusedRow.append(kScoringColumnCount - 3, ',').append("\r\n");
    EXPECT_TRUE(csv.ends_with(refusedRow)) << csv;
}

}  // namespace
}  // namespace mirelk
