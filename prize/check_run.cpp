#include "prize/check_run.h"

#include <numeric>

#include "core/text.h"
#include "scoring/input_lines.h"

namespace mirelk {

std::string_view CheckColumnTitle(int column) {
    switch (column) {
        case kCheckNumberColumn: return "序号";
        case kCheckLineColumn: return "单式";
        case kCheckAmountColumn: return "奖金(元)";
        default: return PrizeLevelTitle(column - kCheckAmountColumn);
    }
}

SortKind CheckColumnSortKind(int column) {
    if (column == kCheckNumberColumn) return SortKind::Integer;
    if (column == kCheckLineColumn) return SortKind::Text;
    return SortKind::Number;
}

std::vector<std::string> IssueChoices(const DrawHistory& history) {
    std::vector<std::string> issues;
    issues.reserve(static_cast<size_t>(history.Count()));
    for (int i = history.Count() - 1; i >= 0; --i) issues.push_back(history.IssueText(i));
    return issues;
}

int DrawIndexOfChoice(const DrawHistory& history, int choice) {
    if (choice < 0 || choice >= history.Count()) return -1;
    return history.Count() - 1 - choice;
}

std::string_view CheckRun::LineText(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return std::string_view(text).substr(r.lineOffset, r.lineLength);
}

std::int32_t CheckRun::AmountOf(int row) const {
    const auto& r = rows[static_cast<size_t>(row)];
    return r.valid ? PrizeAmount(r.level) : 0;
}

std::string CheckRun::CellText(int row, int column) const {
    const auto& r = rows[static_cast<size_t>(row)];
    if (column == kCheckNumberColumn) return std::to_string(row + 1);
    if (column == kCheckLineColumn) return std::string(LineText(row));
    if (!r.valid) return column == kCheckAmountColumn ? "输入错误" : "";
    if (column == kCheckAmountColumn) return std::to_string(AmountOf(row));
    return r.level != kNoPrize && column == kCheckAmountColumn + r.level ? kPrizeMark : "";
}

CheckRun CheckLines(const DrawMatcher& draw, std::string inputText) {
    CheckRun run;
    run.text = std::move(inputText);
    const std::string_view text = run.text;
    run.rows.reserve(text.size() / 20 + 1);  // a typed ticket line is about 20 characters
    ForEachInputLine(text, [&](std::string_view line) {
        CheckRow row;
        row.lineOffset = static_cast<std::uint32_t>(line.data() - text.data());
        row.lineLength = static_cast<std::uint32_t>(line.size());
        if (const auto ticket = ParseTicketLine(line)) {
            const PrizeCheck check = draw.Check(*ticket);
            row.valid = true;
            row.blueEqual = check.blueEqual;
            row.matchedReds = static_cast<std::int8_t>(check.matchedReds);
            row.level = static_cast<std::int8_t>(check.level);
            run.total += check.amount;
        }
        run.rows.push_back(row);
    });
    run.order.resize(run.rows.size());
    std::iota(run.order.begin(), run.order.end(), 0);
    return run;
}

std::string PrizeTotalStatus(std::int64_t total) { return "预计奖金为：" + std::to_string(total) + "元。"; }

CheckOutcome RunPrizeCheck(const DrawHistory& history, int choice, std::string inputText) {
    CheckOutcome outcome;
    const int index = DrawIndexOfChoice(history, choice);
    if (index < 0) {
        outcome.status = kNoHistoryToCheck;
        return outcome;
    }
    outcome.run = CheckLines(DrawMatcher::FromNumbersText(history.NumbersText(index)), std::move(inputText));
    outcome.ran = true;
    outcome.status = PrizeTotalStatus(outcome.run.total);
    return outcome;
}

CheckOutcome RunPrizeCheckOfIssue(const DrawHistory& history, std::string_view issue, std::string inputText) {
    CheckOutcome outcome;
    if (history.Count() == 0) {
        outcome.status = kNoHistoryToCheck;
        return outcome;
    }
    const int index = issue.empty() ? -1 : history.FindIssue(issue);
    if (index < 0) {
        outcome.status = kIssueNotInHistory;
        return outcome;
    }
    outcome.run = CheckLines(DrawMatcher::FromNumbersText(history.NumbersText(index)), std::move(inputText));
    outcome.ran = true;
    outcome.status = PrizeTotalStatus(outcome.run.total);
    return outcome;
}

void SortCheckRows(CheckRun& run, const SortState& state) {
    if (state.column == kCheckLineColumn) {
        SortOrderByText(run.order, [&](int row) { return run.LineText(row); }, state.ascending);
        return;
    }
    // The level columns hold "√" or nothing, which both read as 0: sorting by
    // them leaves the order as it is, as the list always did.
    std::vector<std::int64_t> keys(run.rows.size(), 0);
    for (int row = 0; row < run.RowCount(); ++row) {
        std::int64_t key = 0;
        if (state.column == kCheckNumberColumn) key = row + 1;
        else if (state.column == kCheckAmountColumn) key = run.AmountOf(row);
        keys[static_cast<size_t>(row)] = key;
    }
    SortOrderByKey(run.order, keys, state.ascending);
}

}  // namespace mirelk
