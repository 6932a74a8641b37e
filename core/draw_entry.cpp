/*
 * Tests a typed draw by its game's rules and derives the next issue from the newest stored one,
 * without changing the history.
 */
#include "core/draw_entry.h"

#include "core/history_line.h"
#include "core/text.h"

namespace mirelk {

NewDrawCheck CheckNewDraw(std::string_view issue, std::string_view numbers, const GameDescription& game) {
    if (issue.empty() || numbers.empty()) return NewDrawCheck::MissingField;
    // The issue needs its own test because ParseDrawLine is given only the numbers.
    if (!IssueKeepsForm(issue, game) || !ParseDrawLine(numbers, game)) return NewDrawCheck::BadNumbers;
    return NewDrawCheck::Accepted;
}

std::string ProposedIssue(const DrawHistory& history) {
    if (history.Count() == 0) return {};
    const long long next = static_cast<long long>(ParseNumber(history.IssueText(history.Count() - 1))) + 1;
    std::string text = std::to_string(next);
    // 双色球 issues have always been proposed as the plain number.
    const auto digits = static_cast<std::size_t>(history.Game().issue.digits);
    // Parsing drops leading zeros: "07001" gives 7002, padded to "07002". The size test keeps the
    // unsigned subtraction from wrapping.
    if (history.Game().id != GameId::Ssq && text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace mirelk
