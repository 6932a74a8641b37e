/*
 * Checks typed 双色球 lines against one draw and turns the result into list cells, status texts and
 * CSV. RunPrizeCheck and RunPrizeCheckOfIssue find the draw's history index, CheckAgainst fetches
 * its numbers and rules, and CheckLines runs the shared kernel over the text. The resulting
 * CheckRun owns that text: its rows are offsets into it and stay in input order, while sorting
 * only permutes the row indices in `order`. IssueChoices stands apart and keeps old chooser
 * entries readable through a log of edits, each of which must be told before it is made.
 */
#include "prize/check_run.h"

#include <array>
#include <numeric>

#include "prize/check_chunks.h"
#include "prize/rule_texts.h"

namespace mirelk {

std::string_view CheckColumnTitle(int column) {
    switch (column) {
        case kCheckNumberColumn: return "序号";
        case kCheckLineColumn: return "单式";
        case kCheckAmountColumn: return "奖金(元)";
        // Columns outside the table land here too: column 9 asks for level 7 and column -1 for
        // level -3, so their empty title comes from PrizeLevelTitle.
        default: return PrizeLevelTitle(column - kCheckAmountColumn);
    }
}

SortKind CheckColumnSortKind(int column) {
    if (column == kCheckNumberColumn) return SortKind::Integer;
    if (column == kCheckLineColumn) return SortKind::Text;
    return SortKind::Number;
}

IssueChoices::IssueChoices(const DrawHistory& history) : history_(&history), count_(history.Count()) {}

std::string IssueChoices::At(int choice) const {
    if (history_ == nullptr || choice < 0 || choice >= count_) return {};
    // The entry's index in the history as filled, carried through each edit.
    int index = count_ - 1 - choice;
    // Each edit's index was recorded against the history as it stood then, so they must be
    // replayed oldest first. With 10 draws at the filling, choice 2 starts at 7; an insert at 3
    // moves it to 8, and a later removal at 8 ends the walk with the saved issue.
    for (const Edit& edit : edits_) {
        if (!edit.removed) {
            if (index >= edit.index) ++index;
        } else if (index == edit.index) {
            return edit.issue;
        } else if (index > edit.index) {
            --index;
        }
    }
    return history_->IssueText(index);
}

// An index equal to Count() is an append and is logged as well; it lies above every entry, so the
// replay moves none of them.
void IssueChoices::BeforeInsert(int index) {
    if (history_ != nullptr && index >= 0 && index <= history_->Count()) edits_.push_back({index, false, {}});
}

// Must run while the draw is still in the history, since its issue text is copied from there;
// afterwards the index would name a neighbour or nothing.
void IssueChoices::BeforeRemove(int index) {
    if (history_ != nullptr && index >= 0 && index < history_->Count())
        edits_.push_back({index, true, history_->IssueText(index)});
}

// Counts from the end of the history as it is now, unlike IssueChoices::At: with 5 draws choice 0
// is index 4, and after an append it is index 5.
int DrawIndexOfChoice(const DrawHistory& history, int choice) {
    if (choice < 0 || choice >= history.Count()) return -1;
    return history.Count() - 1 - choice;
}

// The view points into `text` and ends with it. Moving the run can end it too, as a short string
// may keep its characters inside the object.
std::string_view CheckRun::LineText(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return std::string_view(text).substr(r.lineOffset, r.lineLength);
}

std::int32_t CheckRun::AmountOf(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return r.valid ? prizes.AmountOf(r.level) : 0;
}

std::vector<std::string_view> EstimatedLevelsWon(const CheckRun& run) {
    std::vector<std::string_view> names;
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        const auto l = static_cast<size_t>(level);
        if (run.levelCounts[l] > 0 && run.prizes.estimate[l]) names.push_back(run.prizes.name[l]);
    }
    return names;
}

std::string CheckRun::CellText(int row, int column) const {
    const auto& r = rows[static_cast<size_t>(row)];
    if (column == kCheckNumberColumn) return std::to_string(row + 1);
    if (column == kCheckLineColumn) return std::string(LineText(row));
    // Tested after the number and line columns, so a refused line still shows its number and what
    // was typed.
    if (!r.valid) return column == kCheckAmountColumn ? "输入错误" : "";
    if (column == kCheckAmountColumn) return std::to_string(AmountOf(row));
    return r.level != kNoPrize && column == kCheckAmountColumn + r.level ? kPrizeMark : "";
}

std::optional<CheckRun> CheckLines(const DrawMatcher& draw, const SsqPrizeTable& prizes, std::string inputText,
                                   const RunControl& control) {
    CheckRun run;
    // The text moves in before the check because the rows store offsets into the checked view, and
    // LineText later applies them to this string.
    run.text = std::move(inputText);
    run.prizes = prizes;
    // Every hit pair is priced here once, so the chunks share one read-only table and no line has
    // to ask the rules.
    const HitOutcomes<SsqShape, std::int32_t> outcomes([&](int reds, int blue) { return prizes.LevelOf(reds, blue); },
                                                       [&](int level) { return prizes.AmountOf(level); });
    CheckTally<kPrizeLevelCount + 1> sum;
    if (!CheckTicketLines(std::string_view(run.text), draw.RedMask(), NumberBit(draw.Blue()), outcomes, control,
                          run.rows, sum))
        return std::nullopt;
    run.total = sum.total;
    run.refusedCount = sum.refused;
    run.levelCounts = sum.levelCounts;
    run.pricedFromPaid = PricedFromPaid(prizes, [&](int level) { return run.levelCounts[static_cast<size_t>(level)]; });
    run.order.resize(run.rows.size());
    std::iota(run.order.begin(), run.order.end(), 0);
    return run;
}

std::optional<CheckRun> CheckLines(const DrawMatcher& draw, std::string inputText, const RunControl& control) {
    return CheckLines(draw, NewestSsqPrizeTable(), std::move(inputText), control);
}

CheckRun CheckLines(const DrawMatcher& draw, std::string inputText) {
    // Dereferenced without a test: this relies on a default RunControl never being cancelled, the
    // one case that gives nullopt.
    return *CheckLines(draw, NewestSsqPrizeTable(), std::move(inputText), RunControl{});
}

std::string PrizeTotalStatus(std::int64_t total) { return "预计奖金为：" + std::to_string(total) + "元。"; }

std::string PrizeLevelCountsText(const CheckRun& run) {
    std::string text = "注数：";
    const auto count = [&text](std::string_view title, std::int64_t n) {
        text.append(title).append(" ").append(std::to_string(n));
    };
    for (int level = 1; level <= kPrizeLevelCount; ++level) {
        count(PrizeLevelTitle(level), run.levelCounts[static_cast<size_t>(level)]);
        text += "，";
    }
    count(kNoPrizeTitle, run.levelCounts[kNoPrize]);
    if (run.refusedCount > 0) {
        text += "（";
        count("输入错误", run.refusedCount);
        text += " 行）";
    }
    return text;
}

CsvTable CheckCsvTable(const CheckRun& run) {
    // The cell function keeps a reference to `run`, so the run must outlive the table. The row
    // count is fixed here, but `order` is read at each cell, so a later sort changes the rows
    // given.
    return {kCheckColumnCount, run.RowCount(), CheckColumnTitle,
            [&run](int row, int column) { return run.CellText(run.order[static_cast<std::size_t>(row)], column); }};
}

namespace {

// Checks against the draw at `index` with the rules in force at its issue.
CheckOutcome CheckAgainst(const DrawHistory& history, int index, std::string inputText, const RunControl& control,
                          const PaidPrizes* paid) {
    CheckOutcome outcome;
    const std::string issue = history.IssueText(index);
    auto run = CheckLines(DrawMatcher::FromNumbersText(history.NumbersText(index)),
                          SsqPrizeTableAt(issue, paid ? paid->Find(issue) : nullptr), std::move(inputText), control);
    if (!run) {
        outcome.cancelled = true;
        return outcome;
    }
    outcome.run = std::move(*run);
    // Says only that a prize file was given; whether this draw was priced from it is
    // `pricedFromPaid`.
    outcome.run.withPaidPrizes = paid != nullptr;
    outcome.ran = true;
    outcome.status = PrizeTotalStatus(outcome.run.total);
    return outcome;
}

}  // namespace

CheckOutcome RunPrizeCheck(const DrawHistory& history, int choice, std::string inputText, const RunControl& control,
                           const PaidPrizes* paid) {
    CheckOutcome outcome;
    const int index = DrawIndexOfChoice(history, choice);
    if (index < 0) {
        outcome.status = kNoHistoryToCheck;
        return outcome;
    }
    return CheckAgainst(history, index, std::move(inputText), control, paid);
}

CheckOutcome RunPrizeCheckOfIssue(const DrawHistory& history, std::string_view issue, std::string inputText,
                                  const RunControl& control, const PaidPrizes* paid) {
    CheckOutcome outcome;
    if (history.Count() == 0) {
        outcome.status = kNoHistoryToCheck;
        return outcome;
    }
    // An empty issue means none was chosen, so it is not searched for and ends as not in the
    // history.
    const int index = issue.empty() ? -1 : history.FindIssue(issue);
    if (index < 0) {
        outcome.status = kIssueNotInHistory;
        return outcome;
    }
    return CheckAgainst(history, index, std::move(inputText), control, paid);
}

std::string CheckPricingText(const CheckRun& run) {
    if (!run.withPaidPrizes) return {};
    PaidPricing pricing;
    pricing.Count(run.pricedFromPaid);
    return PaidPricingText(pricing);
}

void SortCheckRows(CheckRun& run, const SortState& state) {
    if (state.column == kCheckLineColumn) {
        SortOrderByText(
            run.order, [&](int row) { return run.LineText(row); }, state.ascending);
        return;
    }
    // The level columns hold "√" or nothing, which both read as 0: sorting by
    // them leaves the order as it is, as the list always did.
    std::vector<std::int64_t> keys(run.rows.size(), 0);
    // Keys are laid out by input row, not by place in the list, because `order` holds row indices.
    // Refused lines get amount 0 here, although their cell shows an error text.
    for (int row = 0; row < run.RowCount(); ++row) {
        std::int64_t key = 0;
        if (state.column == kCheckNumberColumn)
            key = row + 1;
        else if (state.column == kCheckAmountColumn)
            key = run.AmountOf(row);
        keys[static_cast<size_t>(row)] = key;
    }
    SortOrderByKey(run.order, keys, state.ascending);
}

}  // namespace mirelk
