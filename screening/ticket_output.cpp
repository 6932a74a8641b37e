#include "screening/ticket_output.h"

#include <algorithm>

namespace mirelk {

namespace {
// Tickets formatted per block written to a file: about 1.4 MB of text.
constexpr size_t kTicketsPerBlock = 1 << 16;

size_t FormatLines(const Ticket* tickets, size_t count, Separators separators, char* out) {
    char* at = out;
    for (size_t i = 0; i < count; ++i) {
        at += FormatTicketTo(tickets[i], separators, at);
        *at++ = '\r';
        *at++ = '\n';
    }
    return static_cast<size_t>(at - out);
}
}  // namespace

void AppendTicketLines(std::span<const Ticket> tickets, Separators separators, std::string& out) {
    const size_t start = out.size();
    out.resize(start + tickets.size() * kTicketLineMax);
    const size_t written = FormatLines(tickets.data(), tickets.size(), separators, out.data() + start);
    out.resize(start + written);
}

bool WriteTicketLines(std::span<const Ticket> tickets, Separators separators, NewFileWriter& writer) {
    return StreamTicketLines(tickets, separators, [&writer](std::string_view block) { return writer.Write(block); });
}

bool StreamTicketLines(std::span<const Ticket> tickets, Separators separators, const TicketTextSink& sink,
                       const RunControl& control) {
    std::string block(std::min(kTicketsPerBlock, tickets.size()) * kTicketLineMax, '\0');
    for (size_t at = 0; at < tickets.size(); at += kTicketsPerBlock) {
        if (control.Cancelled()) return false;
        const size_t count = std::min(kTicketsPerBlock, tickets.size() - at);
        const size_t bytes = FormatLines(tickets.data() + at, count, separators, block.data());
        if (!sink(std::string_view(block.data(), bytes))) return false;
        if (control.progress) control.progress->store(static_cast<std::int64_t>(at + count), std::memory_order_relaxed);
    }
    return !control.Cancelled();
}

}  // namespace mirelk
