#pragma once
// A 大乐透 prize check run: every line of the input read as a 大乐透 ticket and
// checked against one draw, with the rules in force at the draw's issue and,
// as an option, every ticket played with 追加.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history.h"
#include "core/text_lines.h"
#include "prize/dlt_prize_table.h"

namespace mirelk {

struct DltCheckRow {
    std::uint32_t lineOffset = 0;  // the line as typed, within DltCheckRun::text
    std::uint32_t lineLength = 0;
    std::uint32_t lineNumber = 0;  // 1-based, empty lines counted
    bool valid = false;            // false: the line is no 大乐透 ticket ("输入错误")
    std::int8_t frontHits = 0;
    std::int8_t backHits = 0;
    std::int8_t level = 0;  // 0: no prize

    // An accepted line's hits (the check's kernel writes them).
    void SetHits(int front, int back, int lvl) {
        valid = true;
        frontHits = static_cast<std::int8_t>(front);
        backHits = static_cast<std::int8_t>(back);
        level = static_cast<std::int8_t>(lvl);
    }
};

struct DltCheckRun {
    std::string text;
    DltPrizeTable prizes;           // the rules the draw was checked with
    std::vector<DltCheckRow> rows;  // one per input line, in input order
    std::int64_t total = 0;         // yuan
    // Valid lines by level: [0] those that won nothing, [1] 一等奖 ...
    std::array<std::int64_t, kDltLevelMax + 1> levelCounts{};
    std::int64_t refusedCount = 0;
    bool pricedFromPaid = false;  // PricedFromPaid over the levels won
    bool withPaidPrizes = false;  // a prize file was at hand (its line is shown)

    int RowCount() const { return static_cast<int>(rows.size()); }
    std::string_view LineText(int row) const;
    std::int64_t AmountOf(int row) const;
    // Why an "输入错误" row's line was refused; None for a valid row.
    LineRefusal RefusalOf(int row) const;
};

// The draw's numbers in the game_ticket layout (ParseDrawLine(numbers, Dlt)).
std::optional<DltCheckRun> CheckDltLines(const Ticket& draw, const DltPrizeTable& prizes, std::string inputText,
                                         const RunControl& control = {});

// "注数：一等奖 0，…，九等奖 3，未中奖 5" over the version's levels, then
// "（输入错误 2 行）" when lines were refused.
std::string DltLevelCountsText(const DltCheckRun& run);
// The same with the levels no line won left out and said once ("注数：三等奖 1，
// 九等奖 5，其余奖级 0，未中奖 39"): for a place too narrow for nine levels.
std::string DltWonLevelCountsText(const DltCheckRun& run);

// The levels some valid line won whose amount is an estimate, 一等奖 first.
std::vector<std::string_view> DltEstimatedLevelsWon(const DltCheckRun& run);

struct DltCheckOutcome {
    bool ran = false;
    bool cancelled = false;
    std::string status;  // the total, or why nothing was checked
    DltCheckRun run;
};

// Checks against the draw at `index` of a 大乐透 history with the rules in
// force at its issue; refused with "没有历史开奖数据，无法核对中将。" when there
// is no such draw.
// With `paid` (the game's prize file), the draw is priced from what it paid
// where the file knows it.
DltCheckOutcome RunDltPrizeCheck(const DrawHistory& history, int index, std::string inputText, bool additional,
                                 const RunControl& control = {}, const PaidPrizes* paid = nullptr);

// «按实际奖金计 1 期，按估计奖金计 0 期» when the check had a prize file at hand,
// else empty.
std::string DltCheckPricingText(const DltCheckRun& run);

}  // namespace mirelk
