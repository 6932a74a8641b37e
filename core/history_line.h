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
#include <string_view>

#include "core/game.h"
#include "core/ticket.h"

namespace mirelk {

// The issue text as the history file of `game` keeps it.
bool IssueKeepsForm(std::string_view issue, const GameDescription& game = Ssq);

// The seven numbers of a numbers text that keeps the line rule of `game`, in
// the order of the seven bytes of a Ticket (the fronts, then the backs), or
// nullopt. Full-width forms typed with an input method read as ASCII.
std::optional<Ticket> ParseDrawLine(std::string_view numbers, const GameDescription& game = Ssq);

// The number at place 0..6 of a ticket's seven bytes.
inline std::int8_t& NumberAt(Ticket& ticket, int place) {
    return place < kRedsPerTicket ? ticket.reds[static_cast<std::size_t>(place)] : ticket.blue;
}

}  // namespace mirelk
