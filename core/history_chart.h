#pragma once
// Geometry of the history chart: 33 rows of 14 pixels beside the draw list, one
// 9-pixel cell per front (red) number and per back (blue) number of the game.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/ticket.h"

namespace mirelk {

inline constexpr int kChartRows = 33;       // the list shows 33 rows as well
inline constexpr int kChartRowHeight = 14;  // the same as a list row
inline constexpr int kChartCellWidth = 9;
inline constexpr int kChartHeight = kChartRows * kChartRowHeight + 1;  // 463, the bottom line included
inline constexpr int kChartStripHeight = 15;                           // the strip of column numbers above the chart

// The box a cell's text is written into: the cell less its first and last
// pixel column, which stay the cell's colour as a gap to the grid lines, so
// two numbers side by side ("10" "11") never read as one ("1011"). The same
// box holds the column numbers in the strip, clear of its lines.
inline constexpr int kChartTextInset = 1;
inline constexpr int kChartTextWidth = kChartCellWidth - 2 * kChartTextInset;

// Digits are written in a pixel font 3 pixels wide and 7 high, 1 pixel apart:
// two take 7 pixels and fit the box. (A sans font at 6 points takes 9 or 10
// pixels for two digits, more than the whole cell.)
inline constexpr int kChartGlyphWidth = 3;
inline constexpr int kChartGlyphHeight = 7;
inline constexpr int kChartGlyphSpacing = 1;
// Row y (0 at the top) of digit 0..9: bit 2 is the left pixel, bit 0 the right.
// 0 for anything else.
std::uint8_t ChartGlyphRow(int digit, int y);

// Where the glyphs of a text go in a cell `cellLeft` … +9 wide and `cellTop` …
// + `cellHeight` high: the run centred in the cell, its top-left pixel. None
// when the text is not one or two digits ("7a", "007"); the window then
// writes it in a font, clipped to the text box.
struct ChartGlyphRun {
    int left = 0;
    int top = 0;
    friend bool operator==(const ChartGlyphRun&, const ChartGlyphRun&) = default;
};
std::optional<ChartGlyphRun> ChartGlyphsIn(std::string_view text, int cellLeft, int cellTop, int cellHeight);

// Left pixel of the cell of a red number (1 at 1, 33 at 321) and of a blue number
// (1 at 332, 16 at 482), relative to the chart: cells 10 pixels apart, the blues
// one pixel further right after the last red.
constexpr int RedCellLeft(int red) { return 10 * red - 9; }
constexpr int BlueCellLeft(int blue) { return RedCellLeft(kRedMax) + 1 + 10 * blue; }
inline constexpr int kChartWidth = BlueCellLeft(kBlueMax) + 10;  // 492

// The same for any game: front number n at FrontCellLeft(n) (as RedCellLeft),
// back number b one pixel further right after the last front (大乐透: front 35
// at 341, back 1 at 352, back 12 at 462, the chart 472 wide).
constexpr int FrontCellLeft(int number) { return 10 * number - 9; }
constexpr int BackCellLeft(const GameDescription& game, int number) {
    return FrontCellLeft(game.front.pool) + 1 + 10 * number;
}
constexpr int ChartWidthOf(const GameDescription& game) { return BackCellLeft(game, game.back.pool) + 10; }
static_assert(ChartWidthOf(Ssq) == kChartWidth && BackCellLeft(Ssq, 1) == BlueCellLeft(1));
static_assert(ChartWidthOf(Dlt) == 472 && ChartWidthOf(Dlt) <= kChartWidth, "the widest chart is 双色球's");
// The grid's vertical lines, left to right: 0, 10 … around the front columns,
// one line more after the last, then every 10 pixels around the back columns
// (双色球: 0, 10 … 330, 331, 341 … 491).
std::vector<int> ChartColumnLines(const GameDescription& game);

// One filled cell of a chart row: its left pixel, its colour and the token's own
// text (e.g. "06", "6" or "7a") written into it.
struct ChartMark {
    int left = 0;
    bool blue = false;
    std::string_view text;
};

// The seven marks of a numbers text, in token order: six reds, then the blue.
// None for a text that breaks the line rule: it has no cells to fill.
std::vector<ChartMark> ChartMarks(std::string_view numbersText);
// The marks of a draw of `game`: its front numbers, then its back numbers (the
// blue cells), by the game's line rule; none for a text that breaks it.
std::vector<ChartMark> ChartMarks(std::string_view numbersText, const GameDescription& game);

// Where the chart stands beside the draw list, in page pixels. The list is
// placed first (its header takes what its frame and the 33 rows leave of its
// height); the chart's top grid line then lies on the top edge of the list's
// first row, so chart row k and list row k cover the same 14 pixel rows under
// any style's frame and header, and the strip sits right above the chart.
struct ChartPlacement {
    int listHeaderHeight = 0;
    int chartTop = 0;
    int stripTop = 0;
    friend bool operator==(const ChartPlacement&, const ChartPlacement&) = default;
};
ChartPlacement ChartBesideList(int listTop, int listHeight, int listFrameWidth);

// The chart's first row after a load: the newest 33 entries, or all of them.
constexpr int ChartFirstRowAfterLoad(int count) { return count > kChartRows ? count - kChartRows : 0; }
// A first row kept inside 0 .. count.
constexpr int ClampChartFirstRow(int row, int count) { return row < 0 ? 0 : (row > count ? count : row); }

}  // namespace mirelk
