#pragma once
// The line rule of a history entry, per game: the issue form its file keeps and
// the numbers a draw of the game holds.
//
// 双色球 keeps the rule its files have always had (any issue text; ParseTicketLine
// for the numbers). 大乐透 draws are read through the same tokenizer, with the
// rule of its published draws: the issue in its game's digits ("07001"), five
// distinct front numbers 1..35 ascending, then two distinct back numbers 1..12
// ascending, and nothing after them. A zone mark ("|" or "+") in the numbers
// stands between the fronts and the backs, so that a line of another shape
// ("01 02 03 04 05 06|07") is no 大乐透 draw even when its seven numbers would be.

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/text.h"
#include "core/text_reader.h"
#include "core/ticket.h"

namespace mirelk {

// The issue and the numbers of a line of a history file (without its '\n'), as
// a load reads them and the store keeps them: split at colons, leading ones
// skipped and a third field ignored; the numbers without the line's CR. On the
// first line of a text every byte order mark at the start of the line and of
// the issue is dropped: left there, a save would write it where the next load
// drops it. Numbers that need another form (StoredNumbers) are put in `storage`.
struct HistoryLineFields {
    std::string_view issue;
    std::string_view numbers;
};
// (Inline: a load of millions of lines runs through it.)
inline HistoryLineFields SplitHistoryLine(std::string_view line, bool firstLine, std::string& storage);

// The numbers as they are kept: without line breaks, and full-width digits and
// separators typed with an input method in their ASCII form, so every reader of
// the history (statistics, charts, the prize check's draw) and the single-byte
// file see plain numbers.
std::string StoredNumbers(std::string_view text);
// Whether the numbers need StoredNumbers to become the kept text.
inline bool NeedsStoring(std::string_view numbers) {
    return numbers.find_first_of("\r\n") != std::string_view::npos || !IsAscii(numbers);
}
// Removes every byte order mark (UTF-8, UTF-16 of either order) at the start.
void DropLeadingMarks(std::string_view& text);

// The issue text as the history file of `game` keeps it.
inline bool IssueKeepsForm(std::string_view issue, const GameDescription& game = Ssq) {
    if (issue.empty()) return false;
    // 双色球 files have always taken any issue text.
    if (game.id == GameId::Ssq) return true;
    return issue.size() == static_cast<std::size_t>(game.issue.digits) &&
           issue.find_first_not_of("0123456789") == std::string_view::npos;
}

// The seven numbers of a numbers text that keeps the line rule of `game`, in
// the order of the seven bytes of a Ticket (the fronts, then the backs), or
// nullopt. Full-width forms typed with an input method read as ASCII.
std::optional<Ticket> ParseDrawLine(std::string_view numbers, const GameDescription& game = Ssq);

// The number at place 0..6 of a ticket's seven bytes.
inline std::int8_t& NumberAt(Ticket& ticket, int place) {
    return place < kRedsPerTicket ? ticket.reds[static_cast<std::size_t>(place)] : ticket.blue;
}

inline HistoryLineFields SplitHistoryLine(std::string_view line, bool firstLine, std::string& storage) {
    if (firstLine) DropLeadingMarks(line);
    int pos = 0;
    std::string_view issue = Tokenize(line, ":", pos);
    // Nor does the first issue begin with a mark after leading colons: a save
    // would put it at the start of the file, where the next load drops a UTF-8
    // mark or reads a UTF-16 one as the file's encoding.
    if (firstLine) DropLeadingMarks(issue);
    const std::string_view numbersRead = issue.empty() ? std::string_view{} : Tokenize(line, ":", pos);
    // Nearly every line ends in CR and holds nothing else to change: it is
    // kept as it is, without a copy.
    std::string_view numbers = numbersRead;
    if (!numbers.empty() && numbers.back() == '\r') numbers.remove_suffix(1);
    if (NeedsStoring(numbers)) {
        storage = StoredNumbers(numbersRead);
        numbers = storage;
    }
    return {issue, numbers};
}

}  // namespace mirelk
