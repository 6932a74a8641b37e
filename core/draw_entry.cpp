/*
 * Judges the typed fields of a new draw and counts on from the last issue in the history, changing
 * nothing itself.
 */
#include "core/draw_entry.h"

#include "core/text.h"

namespace mirelk {

NewDrawCheck CheckNewDraw(std::string_view issue, std::string_view numbers) {
    // Tested before parsing, so an empty text is told apart from bad numbers.
    if (issue.empty() || numbers.empty()) return NewDrawCheck::MissingField;
    if (!ParseTicketLine(numbers)) return NewDrawCheck::BadNumbers;
    return NewDrawCheck::Accepted;
}

std::string ProposedIssue(const DrawHistory& history) {
    if (history.Count() == 0) return {};
    const long long next = static_cast<long long>(ParseNumber(history.IssueText(history.Count() - 1))) + 1;
    return std::to_string(next);
}

}  // namespace mirelk
