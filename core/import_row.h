#pragma once
// One row of an imported table read into a draw, either by the columns a
// header names or by content: the date by its form wherever it stands, the
// issue the first other cell (after a row number when one stands before it),
// then the numbers, the blue the last of them. An issue may be written
// "2003001期", "第2003001期" or "2003-001"; it is kept as its digits.
// The layout recognition tries rows with it, and the import reads every row.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_import.h"
#include "core/game.h"
#include "core/import_cells.h"

namespace mirelk {

// Issues longer than this are no issue of any lottery; the bound lets an issue
// be its own 64-bit key.
inline constexpr std::size_t kMaxIssueDigits = 15;

// How the rows are read: by the header's columns, or by content (the date by
// its form wherever it stands, the issue the first other cell, then the
// numbers, the blue the last of them).
struct ReadPlan {
    const GameDescription* game = &Ssq;  // whose draws the rows are
    CellSeparator separator = CellSeparator::Blank;
    bool byHeader = false;
    std::vector<HeaderName> columns;
    // Blank: a header's "红球" (or "开奖号码") is one name, but its row gives the
    // six reds (or the seven numbers) as cells of their own; so does a 大乐透
    // header's "后区" with its two back numbers. These are the columns with
    // those names spread over them; empty when the header has none.
    std::vector<HeaderName> spreadColumns;
};

// The plan that reads rows of `game` by the columns of a header.
ReadPlan HeaderPlan(CellSeparator separator, std::vector<HeaderName> columns, const GameDescription& game = Ssq);

// Where a row's parts stood, for the layout's description.
struct RowShape {
    int serialCell = -1;  // a row number before the issue (a 序号 column without a header)
    int issueCell = -1;
    int dateCell = -1;
    int firstNumberCell = -1;
    int lastNumberCell = -1;
    int blueCell = -1;
    int mostNumbersInCell = 0;
};

// The buffers a row is read with, kept from row to row.
struct RowReader {
    std::vector<std::string_view> cells;
    std::string issue;  // an issue written with its year apart ("2003-001") as its digits
    int numbers[CellNumbers::kKept * 2] = {};
    int count = 0;  // numbers seen, also beyond the array

    void Add(const CellNumbers& read) {
        for (int i = 0; i < std::min(read.count, CellNumbers::kKept); ++i)
            if (count + i < static_cast<int>(std::size(numbers))) numbers[count + i] = read.values[i];
        count += read.count;
    }
};

// One row: true with `draw` filled, or false with `why` filled (its line
// left to the caller). A row of empty cells only (",,,,," from a
// spreadsheet's blank row) sets `blank`; it is no fault.
bool ReadRow(std::string_view line, const ReadPlan& plan, RowReader& r, ImportedDraw& draw, UnreadableLine& why,
             RowShape& shape, bool& blank);

// A cell as an unreadable line quotes it: at most 40 bytes, cut at a character.
std::string CutImportText(std::string_view text);

}  // namespace mirelk
