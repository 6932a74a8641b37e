/*
 * Turns a draw's numbers text into coloured chart cells and works out the grid lines, digit pixels
 * and chart position around them. A text passes the line rule first and is then cut into tokens,
 * whose values pick the cells. The digit functions are separate from this: one centres a short
 * number in a cell, the other gives the pixel rows to draw there. Nothing here keeps state between
 * calls.
 */
#include "core/history_chart.h"

#include "core/history_line.h"
#include "core/text.h"

namespace mirelk {

// Each mark's text is a view, not a copy, so the characters behind it must outlive the marks.
std::vector<ChartMark> ChartMarks(std::string_view numbersText) {
    std::vector<ChartMark> marks;
    if (!ParseTicketLine(numbersText)) return marks;
    int pos = 0;
    // The bound is inclusive: the pass after the last red takes the blue. `pos` carries the
    // reading place from one token to the next.
    for (int k = 0; k <= kRedsPerTicket; ++k) {
        const std::string_view token = Tokenize(numbersText, kTokenSeparators, pos);
        const int value = ParseNumber(token);
        const bool blue = k == kRedsPerTicket;
        marks.push_back({blue ? BlueCellLeft(value) : RedCellLeft(value), blue, token});
    }
    return marks;
}

std::vector<ChartMark> ChartMarks(std::string_view numbersText, const GameDescription& game) {
    if (game.id == GameId::Ssq) return ChartMarks(numbersText);
    std::vector<ChartMark> marks;
    if (!ParseDrawLine(numbersText, game)) return marks;
    // The rule holds: the tokens are the game's numbers, fronts first, each
    // token's own text kept for its cell.
    int pos = 0;
    const int count = game.front.picks + game.back.picks;
    for (int k = 0; k < count; ++k) {
        const std::string_view token = Tokenize(numbersText, kTokenSeparators, pos);
        const int value = ParseNumber(token);
        const bool back = k >= game.front.picks;
        marks.push_back({back ? BackCellLeft(game, value) : FrontCellLeft(value), back, token});
    }
    return marks;
}

std::vector<int> ChartColumnLines(const GameDescription& game) {
    std::vector<int> lines;
    // A line lies one pixel left of its cell: number 1 starts at 1, its line is at 0.
    for (int number = 1; number <= game.front.pool; ++number) lines.push_back(FrontCellLeft(number) - 1);
    // For 33 fronts the last cell starts at 321, so this pair falls at 330 and 331.
    lines.push_back(FrontCellLeft(game.front.pool) + kChartCellWidth);
    lines.push_back(FrontCellLeft(game.front.pool) + kChartCellWidth + 1);
    for (int number = 1; number <= game.back.pool; ++number)
        lines.push_back(BackCellLeft(game, number) + kChartCellWidth);
    return lines;
}

namespace {
// Seven-segment-like digits, three pixels wide.
constexpr std::uint8_t kGlyphs[10][kChartGlyphHeight] = {
    {0b111, 0b101, 0b101, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b001, 0b111, 0b100, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b001, 0b111, 0b001, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b101, 0b111, 0b001, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b100, 0b111, 0b001, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b100, 0b111, 0b101, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b001, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b101, 0b111, 0b101, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b101, 0b111, 0b001, 0b001, 0b111},  // 9
};
// The added spacing makes up for the last glyph having no gap after it: (7 + 1) / (3 + 1) = 2.
constexpr int kMaxGlyphs = (kChartTextWidth + kChartGlyphSpacing) / (kChartGlyphWidth + kChartGlyphSpacing);
}  // namespace

std::uint8_t ChartGlyphRow(int digit, int y) {
    if (digit < 0 || digit > 9 || y < 0 || y >= kChartGlyphHeight) return 0;
    return kGlyphs[digit][y];
}

std::optional<ChartGlyphRun> ChartGlyphsIn(std::string_view text, int cellLeft, int cellTop, int cellHeight) {
    if (text.empty() || text.size() > static_cast<size_t>(kMaxGlyphs)) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int count = static_cast<int>(text.size());
    const int width = count * kChartGlyphWidth + (count - 1) * kChartGlyphSpacing;
    // Two digits are 7 wide and start 1 pixel in; one digit starts 3 in.
    return ChartGlyphRun{cellLeft + (kChartCellWidth - width) / 2, cellTop + (cellHeight - kChartGlyphHeight) / 2};
}

ChartPlacement ChartBesideList(int listTop, int listHeight, int listFrameWidth) {
    ChartPlacement placement;
    // With height 484 and frame 1, the header gets 484 - 2 - 462 = 20.
    placement.listHeaderHeight = listHeight - 2 * listFrameWidth - kChartRows * kChartRowHeight;
    placement.chartTop = listTop + listFrameWidth + placement.listHeaderHeight;
    placement.stripTop = placement.chartTop - kChartStripHeight;
    return placement;
}

}  // namespace mirelk
