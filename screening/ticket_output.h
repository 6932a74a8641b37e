#pragma once
// Ticket lists as text: the result-list row, export files and clipboard text.

#include <span>
#include <string>

#include "core/text.h"
#include "core/ticket.h"
#include "screening/new_file.h"

namespace mirelk {

// Bytes of one ticket line with CR LF.
inline constexpr int kTicketLineMax = kFormattedTicketMax + 2;

// Appends every ticket's line, each followed by CR LF.
void AppendTicketLines(std::span<const Ticket> tickets, Separators separators, std::string& out);

// Streams the same lines into `writer` in blocks; false when a write failed.
bool WriteTicketLines(std::span<const Ticket> tickets, Separators separators, NewFileWriter& writer);

}  // namespace mirelk
