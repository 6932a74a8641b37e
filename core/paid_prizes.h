#pragma once
// The money each draw actually paid, as the lotteries publish it: the sales,
// the pool after the draw and, per prize level, the winners and the single
// amount (大乐透's 追加 levels apart from the base ones). Kept per game in a
// small CSV beside the history ("ssq-prizes.csv", "dlt-prizes.csv"), filled by
// feed refreshes, never required: a draw it does not know is priced as before.
//
// The file, UTF-8 with CR LF, one row per level of a draw (a draw whose levels
// are not known has one row with the level cells empty):
//
//   期号,销售额,奖池,奖级,追加,中奖注数,单注奖金
//   2022058,336926030,2046143432,1,0,10,6841671
//   21102,305869819,982320278.84,1,1,5,6018453
//
// 奖级 is the level's number (一等奖 = 1), 追加 is 1 on a 追加 row, amounts are
// in 元 with at most two decimals; an empty cell is a figure not published.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace mirelk {

// Money in 分 (hundredths of a 元): the pools carry decimals.
using Fen = std::int64_t;

struct PaidLevel {
    int level = 0;            // 1 = 一等奖
    bool additional = false;  // a 追加 row
    std::optional<std::int64_t> winners;
    std::optional<Fen> amount;  // one winning ticket's amount
    friend bool operator==(const PaidLevel&, const PaidLevel&) = default;
};

struct PaidDraw {
    std::string issue;
    std::optional<Fen> sales;
    std::optional<Fen> pool;  // after the draw
    std::vector<PaidLevel> levels;
    friend bool operator==(const PaidDraw&, const PaidDraw&) = default;
};

// The paid amounts of one game's draws, by issue.
class PaidPrizes {
public:
    // The draw's record, or null when it is not known.
    const PaidDraw* Find(std::string_view issue) const;
    // What one winning ticket of `level` (一等奖 = 1) of the draw `issue` was paid
    // (the 追加 amount when `additional`), or nullopt when not known.
    std::optional<Fen> Amount(std::string_view issue, int level, bool additional = false) const;
    // Takes `draw` in place of the record of its issue.
    void Put(PaidDraw draw);
    // The records, in issue order.
    const std::vector<PaidDraw>& Draws() const { return draws_; }
    int Count() const { return static_cast<int>(draws_.size()); }

private:
    std::vector<PaidDraw> draws_;
};

// "982,320,278.84" (thousands commas allowed, at most two decimals) in 分, or
// nullopt for anything else; an empty text is nullopt too.
std::optional<Fen> ParseYuan(std::string_view text);
// "982320278.84", "6841671": 分 written as 元, without trailing zero decimals.
std::string YuanText(Fen amount);

// The file's text.
std::string PaidPrizesCsv(const PaidPrizes& prizes);
// Reads the file's text; false with `error` ("第 3 行：…") at the first row that
// does not fit, `prizes` then unchanged.
bool ReadPaidPrizesCsv(std::string_view text, PaidPrizes& prizes, std::string& error);

// The game's prize file beside `historyFile`.
std::filesystem::path PaidPrizesFileBeside(const std::filesystem::path& historyFile, const GameDescription& game);
// Loads `file`; a missing file is an empty record and true.
bool LoadPaidPrizes(const std::filesystem::path& file, PaidPrizes& prizes, std::string& error);
// Writes `file` through a temporary file and a rename.
bool SavePaidPrizes(const std::filesystem::path& file, const PaidPrizes& prizes, std::string& error);

}  // namespace mirelk
