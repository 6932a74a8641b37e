#pragma once
// A prize check run: every line of the input checked against one draw of the
// history. Rows hold numbers only; the list formats a cell when it paints it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history.h"
#include "core/text_lines.h"
#include "core/text_reader.h"
#include "prize/prize_rule.h"
#include "prize/ssq_prize_table.h"
#include "scoring/list_csv.h"
#include "scoring/sort_list.h"

namespace mirelk {

inline constexpr const char* kNoHistoryToCheck = "没有历史开奖数据，无法核对中将。";
inline constexpr const char* kPrizeMark = "√";
inline constexpr const char* kIssueNotInHistory = "所选期号不在历史开奖数据中，请点击“读取开奖”。";

// Columns: "序号", "单式", "奖金(元)", then "一等奖" .. "六等奖".
inline constexpr int kCheckColumnCount = 3 + kPrizeLevelCount;
inline constexpr int kCheckNumberColumn = 0;
inline constexpr int kCheckLineColumn = 1;
inline constexpr int kCheckAmountColumn = 2;
inline constexpr int kCheckFirstLevelColumn = 3;  // level L is column 2 + L
std::string_view CheckColumnTitle(int column);    // empty outside the columns
SortKind CheckColumnSortKind(int column);

// The draw chooser lists the issues newest first; choice k is the k-th draw from
// the end of the history as it was when the chooser was filled. The chooser
// keeps those entries until it is filled again, whatever draws are added, put
// back or deleted meanwhile: it reads them from the history itself and maps
// each choice back through the edits made since (each told here before it is
// made), so filling it or editing the history copies nothing, however many
// draws there are. A choice costs one step per edit since the filling.
class IssueChoices {
public:
    IssueChoices() = default;  // no choices
    // The history must outlive the choices, or be let go by assigning new ones.
    explicit IssueChoices(const DrawHistory& history);
    int Count() const { return count_; }
    // The issue text of choice k (0 <= k < Count()).
    std::string At(int choice) const;

    // Before the history changes: a draw is about to be put at `index`
    // (appended at Count(), or inserted), or the draw at `index` is about to go.
    void BeforeInsert(int index);
    void BeforeRemove(int index);

private:
    struct Edit {
        int index = 0;
        bool removed = false;
        std::string issue;  // the removed draw's issue
    };
    const DrawHistory* history_ = nullptr;
    int count_ = 0;
    std::vector<Edit> edits_;  // oldest first
};
// The history index of choice k, or -1 when there is no such entry.
int DrawIndexOfChoice(const DrawHistory& history, int choice);

struct CheckRow {
    std::uint32_t lineOffset = 0;  // the line as typed, within CheckRun::text
    std::uint32_t lineLength = 0;
    std::uint32_t lineNumber = 0;  // the line's number in the input area (1-based, empty lines counted)
    bool valid = false;            // false: the line fails the line rule ("输入错误")
    bool blueEqual = false;
    std::int8_t matchedReds = 0;
    std::int8_t level = kNoPrize;  // the amount follows from it and the run's prizes

    // An accepted line's hits (the check's kernel writes them).
    void SetHits(int reds, int blueHits, int lvl) {
        valid = true;
        blueEqual = blueHits != 0;
        matchedReds = static_cast<std::int8_t>(reds);
        level = static_cast<std::int8_t>(lvl);
    }
};

struct CheckRun {
    std::string text;            // the input as it was checked
    SsqPrizeTable prizes;        // the rules the draw was checked with (prizes.version names them)
    std::vector<CheckRow> rows;  // one per input line, in input order
    std::vector<int> order;      // the list's current order, as indices into rows
    std::int64_t total = 0;      // sum of all amounts, yuan
    // Valid lines by prize level: [kNoPrize] those that won nothing, [1] 一等奖 .. [6] 六等奖.
    std::array<std::int64_t, kPrizeLevelCount + 1> levelCounts{};
    std::int64_t refusedCount = 0;  // "输入错误" lines
    // The draw was priced from what it paid (PricedFromPaid over the levels won).
    bool pricedFromPaid = false;
    bool withPaidPrizes = false;  // a prize file was at hand (its line is shown)

    int RowCount() const { return static_cast<int>(rows.size()); }
    std::string_view LineText(int row) const;
    // The input area's line of a row (1-based; CR LF, LF and a lone CR each end a line).
    int LineNumberOf(int row) const { return static_cast<int>(rows[static_cast<size_t>(row)].lineNumber); }
    // Why an "输入错误" row's line was refused; None for a valid row.
    LineRefusal RefusalOf(int row) const { return TicketLineRefusal(LineText(row)); }
    std::int32_t AmountOf(int row) const;
    // "%d" row number, the line as typed, the amount "%d" or "输入错误", "√" in the
    // won level's column, other level cells empty.
    std::string CellText(int row, int column) const;
};

// Checks every input line against one draw with the rules of `prizes`; the
// rows start in input order. Runs on every processor the process may run on.
// Watched and cancelled through `control`; nullopt when it was cancelled.
std::optional<CheckRun> CheckLines(const DrawMatcher& draw, const SsqPrizeTable& prizes, std::string inputText,
                                   const RunControl& control);
// The same with the newest rules, for a draw whose issue is not at hand.
CheckRun CheckLines(const DrawMatcher& draw, std::string inputText);
std::optional<CheckRun> CheckLines(const DrawMatcher& draw, std::string inputText, const RunControl& control);

// "预计奖金为：%d元。" with the whole 64-bit total.
std::string PrizeTotalStatus(std::int64_t total);

inline constexpr const char* kNoPrizeTitle = "未中奖";
// The tickets of each prize level: "注数：一等奖 0，二等奖 1，…，六等奖 3，未中奖 5",
// then "（输入错误 2 行）" when lines were refused.
std::string PrizeLevelCountsText(const CheckRun& run);

// The levels some valid line won whose amount is an estimate (the floating
// levels), 一等奖 first.
std::vector<std::string_view> EstimatedLevelsWon(const CheckRun& run);

// The check list as CSV (see scoring/list_csv.h): "序号", "单式", "奖金(元)",
// "一等奖" .. "六等奖", rows in the list's order (run.order).
CsvTable CheckCsvTable(const CheckRun& run);

struct CheckOutcome {
    bool ran = false;        // false: nothing was checked; the page keeps its old list
    bool cancelled = false;  // the run was cancelled (ran is false, no status)
    std::string status;      // the total, or why nothing was checked
    CheckRun run;
};

// "中将核对": checks the input against choice `choice` of the draw chooser, with
// the rules in force at the draw's issue (SsqPrizeTableAt).
// Refused with "没有历史开奖数据，无法核对中将。" when the history is empty, and
// likewise when the chooser has no such entry: it was filled while the history
// was empty, so it offers no draw to check against.
// With `paid` (the game's prize file), the draw is priced from what it paid
// where the file knows it (SsqPrizeTableAt).
CheckOutcome RunPrizeCheck(const DrawHistory& history, int choice, std::string inputText,
                           const RunControl& control = {}, const PaidPrizes* paid = nullptr);

// "中将核对" against the draw whose issue text the chooser shows. Draws added or
// deleted on the history page do not refresh the chooser, so its position would
// name another draw; the issue text still names the one the user sees. Refused
// with "没有历史开奖数据，无法核对中将。" when the history is empty, and with
// kIssueNotInHistory when no draw has that issue (or none is chosen). When two
// draws share the issue text, the newer one is taken.
// The history is read before the lines are, at the start of the call.
CheckOutcome RunPrizeCheckOfIssue(const DrawHistory& history, std::string_view issue, std::string inputText,
                                  const RunControl& control = {}, const PaidPrizes* paid = nullptr);

// «按实际奖金计 1 期，按估计奖金计 0 期» when the check had a prize file at hand,
// else empty.
std::string CheckPricingText(const CheckRun& run);

// Reorders run.order by the column and direction of `state` (after its Click).
void SortCheckRows(CheckRun& run, const SortState& state);

}  // namespace mirelk
