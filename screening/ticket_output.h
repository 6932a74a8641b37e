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
