#pragma once
// Tickets printed one a line, as the screening commands print their lists:
// written into a buffer and passed on a megabyte at a time, so millions of
// tickets do not cost a stream call each.

#include <cstddef>
#include <ostream>
#include <span>
#include <string>

#include "core/text.h"
#include "core/ticket.h"

namespace mirelk::cli {

// `format(ticket, separators, line)` writes one ticket's text into `line` (room
// for kFormattedTicketMax characters) and returns its length: the game's writer.
template <typename Format>
void PrintTicketLines(std::span<const Ticket> tickets, const Separators& separators, std::ostream& out, Format format) {
    std::string buffer;
    char line[kFormattedTicketMax + 2];
    for (const Ticket& ticket : tickets) {
        const int length = format(ticket, separators, line);
        line[length] = '\n';
        buffer.append(line, static_cast<std::size_t>(length) + 1);
        if (buffer.size() > (1u << 20)) {
            out << buffer;
            buffer.clear();
        }
    }
    out << buffer;
}

}  // namespace mirelk::cli
