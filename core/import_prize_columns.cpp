/*
 * Collects the money figures of an imported table in a second pass over the same text, after the
 * draws have been read. The header line becomes a list of columns, each with its cell position,
 * and later lines are read by those positions. Line numbers join the two passes: a row counts if a
 * draw was read from it, and its record takes that draw's issue. So the text and the import must
 * belong together. After a merge, the records are looked up by issue and copied for the draws
 * whose numbers stand in the history.
 */
#include "core/import_prize_columns.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/fileio.h"
#include "core/history.h"
#include "core/import_cells.h"
#include "core/text_lines.h"
#include "core/text_reader.h"

namespace mirelk {

namespace {

enum class Figure : std::uint8_t { Winners, Amount, Sales, Pool };

// `cell` is the index in the split row and is filled in by the caller, as the name alone does not
// tell it. `level` runs from 1 to 10, and is 0 for sales and pool, which belong to the whole draw.
struct MoneyColumn {
    std::size_t cell = 0;
    Figure figure = Figure::Amount;
    int level = 0;
    bool additional = false;
};

// Leaves `text` untouched when the prefix does not match, so several prefixes can be tried in turn
// on one view.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeAdditional(std::string_view& text) {
    for (const std::string_view mark : {"(追加)", "（追加）", "追加"})
        if (TakePrefix(text, mark)) return true;
    return false;
}

// The column a header cell names, if it names a money figure.
std::optional<MoneyColumn> MoneyColumnOf(std::string_view name) {
    for (const std::string_view sales : {"销售额", "销量", "本期销量"})
        if (name == sales) return MoneyColumn{0, Figure::Sales, 0, false};
    for (const std::string_view pool : {"奖池", "奖池金额", "奖池滚存"})
        if (name == pool) return MoneyColumn{0, Figure::Pool, 0, false};
    static constexpr std::array<std::string_view, 10> kDigits = {"一", "二", "三", "四", "五",
                                                                 "六", "七", "八", "九", "十"};
    MoneyColumn column;
    column.additional = TakeAdditional(name);
    // Works on a copy, so a digit without "等奖" after it takes nothing from `name`. "追加一等奖奖金" has
    // lost its mark above, matches at i = 0, gives level 1 and leaves "奖金", an amount.
    for (std::size_t i = 0; i < kDigits.size() && column.level == 0; ++i) {
        std::string_view rest = name;
        if (TakePrefix(rest, kDigits[i]) && TakePrefix(rest, "等奖")) {
            column.level = static_cast<int>(i) + 1;
            name = rest;
        }
    }
    if (column.level == 0) return std::nullopt;
    // The mark may also follow the level, as in "一等奖追加注数"; finding none here must not clear one
    // found in front.
    if (TakeAdditional(name)) column.additional = true;
    if (name == "注数") {
        column.figure = Figure::Winners;
        return column;
    }
    for (const std::string_view amount : {"奖金", "单注奖金", "金额", "单注金额"})
        if (name == amount) {
            column.figure = Figure::Amount;
            return column;
        }
    return std::nullopt;
}

// "1,234" as 1234; nullopt for anything but digits and thousands commas.
std::optional<std::int64_t> ReadCount(std::string_view cell) {
    // Read as an amount and scaled back: "1,234" gives 123400 fen, hence 1234, while "12.50"
    // leaves a remainder of 50 and is refused.
    const std::optional<Fen> fen = ParseYuan(cell);
    if (!fen || *fen % 100 != 0) return std::nullopt;
    return *fen / 100;
}

// Finds or adds the row, so winners and amount from separate columns meet in one. The reference
// holds until the next level is added; use it at once.
PaidLevel& LevelOf(PaidDraw& draw, int level, bool additional) {
    for (PaidLevel& row : draw.levels)
        if (row.level == level && row.additional == additional) return row;
    draw.levels.push_back({level, additional, std::nullopt, std::nullopt});
    return draw.levels.back();
}

}  // namespace

PaidPrizes ReadImportPrizeColumns(std::string_view text, const DrawImport& import) {
    PaidPrizes prizes;
    const ImportLayout& layout = import.layout;
    if (!layout.recognised || layout.headerLine == 0 || import.draws.empty()) return prizes;

    // The draws by the line they were read from.
    std::unordered_map<std::uint32_t, std::size_t> drawOfLine;
    drawOfLine.reserve(import.draws.size());
    for (std::size_t i = 0; i < import.draws.size(); ++i) drawOfLine.emplace(import.draws[i].line, i);

    std::vector<MoneyColumn> columns;
    std::vector<std::string_view> cells;
    std::string buffer;
    const LineChunk whole{0, text.size(), 0, 0, 1, 0};
    ForEachChunkLine(text, whole, RunControl{},
                     [&](std::string_view line, bool ascii, std::uint32_t number, std::size_t) {
                         // Rows above the header are skipped because `columns` is still empty, and
                         // so is the whole table when its header names no money column.
                         if (number != layout.headerLine && (columns.empty() || !drawOfLine.contains(number))) return;
                         if (!ascii) {
                             // The cells are views into `buffer` from here on, so they must not be
                             // kept past this line.
                             buffer.clear();
                             AppendAsciiForms(line, buffer);
                             line = buffer;
                         }
                         SplitCells(line, layout.separator, cells);
                         if (number == layout.headerLine) {
                             for (std::size_t c = 0; c < cells.size(); ++c)
                                 if (auto column = MoneyColumnOf(cells[c])) {
                                     column->cell = c;
                                     columns.push_back(*column);
                                 }
                             return;
                         }
                         PaidDraw draw;
                         draw.issue = import.draws[drawOfLine.at(number)].issue;
                         bool any = false;
                         for (const MoneyColumn& column : columns) {
                             // A row may be shorter than the header; its missing cells are figures
                             // not given.
                             if (column.cell >= cells.size()) continue;
                             const std::string_view cell = cells[column.cell];
                             switch (column.figure) {
                                 case Figure::Sales: draw.sales = ParseYuan(cell); break;
                                 case Figure::Pool: draw.pool = ParseYuan(cell); break;
                                 case Figure::Winners: {
                                     const auto winners = ReadCount(cell);
                                     // LevelOf is called only for a readable figure, since it
                                     // would otherwise add an empty level and make the row look as
                                     // if it gave something.
                                     if (winners) LevelOf(draw, column.level, column.additional).winners = winners;
                                     break;
                                 }
                                 case Figure::Amount: {
                                     const auto amount = ParseYuan(cell);
                                     if (amount) LevelOf(draw, column.level, column.additional).amount = amount;
                                     break;
                                 }
                             }
                         }
                         any = draw.sales || draw.pool || !draw.levels.empty();
                         if (any) prizes.Put(std::move(draw));
                     });
    return prizes;
}

// When the file cannot be read, `result` and `prizes` stay as they were. True means the text was
// decoded, not that it held draws.
bool ImportDrawFileWithPrizes(const std::filesystem::path& file, DrawImport& result, PaidPrizes& prizes,
                              std::string& error, const RunControl& control, const GameDescription& game) {
    std::optional<ImportText> decoded = ReadImportFile(file, error);
    if (!decoded) return false;
    result = ReadDrawImport(decoded->text, std::move(decoded->encoding), control, game);
    prizes = ReadImportPrizeColumns(decoded->text, result);
    return true;
}

int KeepMergedPrizes(const PaidPrizes& read, const DrawImport& import, const HistoryMerge& merge, PaidPrizes& kept) {
    int put = 0;
    for (std::size_t k = 0; k < import.draws.size() && k < merge.fates.size(); ++k) {
        // `fates` runs parallel to the draws, so k names the same draw in both.
        if (merge.fates[k] == DrawFate::Conflict && !merge.tookTheirs) continue;
        if (const PaidDraw* record = read.Find(import.draws[k].issue)) {
            kept.Put(*record);
            ++put;
        }
    }
    return put;
}

}  // namespace mirelk
