#pragma once
// Ticket lists as text: the result-list row, export files and clipboard text.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/text.h"
#include "core/text_lines.h"
#include "core/ticket.h"
#include "screening/new_file.h"

namespace mirelk {

// The 大乐透 form of a ticket in the layout of core/game_ticket.h: the five
// front numbers joined by the number separator, the zone separator (the
// red/blue one of the settings), the two back numbers joined by the number
// separator, "%02d" each: "01 02 03 04 05|06 07". The same length as a 双色球
// line, so kFormattedTicketMax bytes hold it.
int FormatDltTicketTo(const Ticket& ticket, Separators separators, char* out);
std::string FormatDltTicket(const Ticket& ticket, Separators separators = {});
// Appends every 大乐透 ticket's line, each followed by CR LF.
void AppendDltTicketLines(std::span<const Ticket> tickets, Separators separators, std::string& out);

// Bytes of one ticket line with CR LF.
inline constexpr int kTicketLineMax = kFormattedTicketMax + 2;

// Appends every ticket's line, each followed by CR LF.
void AppendTicketLines(std::span<const Ticket> tickets, Separators separators, std::string& out);

// Streams the same lines into `writer` in blocks; false when a write failed.
bool WriteTicketLines(std::span<const Ticket> tickets, Separators separators, NewFileWriter& writer);

// Hands the same lines to `sink` in blocks of about 1.4 MB. Returns false,
// having stopped, when `sink` refused a block or `control` was cancelled;
// control.progress counts the tickets done.
using TicketTextSink = std::function<bool(std::string_view block)>;
bool StreamTicketLines(std::span<const Ticket> tickets, Separators separators, const TicketTextSink& sink,
                       const RunControl& control = {});

}  // namespace mirelk
