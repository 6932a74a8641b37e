/*
 * Turns ticket lists into CR LF text, either appended to a string or handed on in blocks. The
 * general path formats through FormatLines straight into a buffer sized for the longest possible
 * lines, while the 大乐透 functions build each line from the ticket's slots. StreamTicketLines drives
 * the block output, and WriteTicketLines is the same loop with a file writer as its sink.
 */
#include "screening/ticket_output.h"

#include <algorithm>

#include "core/game_ticket.h"

namespace mirelk {

namespace {
// Tickets formatted per block written to a file: about 1.4 MB of text.
constexpr size_t kTicketsPerBlock = 1 << 16;

// The caller provides count * kTicketLineMax bytes, as the room is not checked here.
size_t FormatLines(const Ticket* tickets, size_t count, Separators separators, char* out) {
    char* at = out;
    for (size_t i = 0; i < count; ++i) {
        at += FormatTicketTo(tickets[i], separators, at);
        *at++ = '\r';
        *at++ = '\n';
    }
    return static_cast<size_t>(at - out);
}
// Keeps the two lowest decimal digits, so 7 gives "07" and 123 gives "23".
void PutTwoDigits(int value, char* out) {
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}
}  // namespace

int FormatDltTicketTo(const Ticket& ticket, Separators separators, char* out) {
    const char numberSep = NumberSeparatorChar(separators.number);
    int n = 0;
    for (int slot = 0; slot < kNumbersPerTicket; ++slot) {
        if (slot > 0) out[n++] = slot == BackSlot<DltShape>(0) ? RedBlueSeparatorChar(separators.redBlue) : numberSep;
        PutTwoDigits(SlotOf(ticket, slot), out + n);
        n += 2;
    }
    return n;
}

std::string FormatDltTicket(const Ticket& ticket, Separators separators) {
    char buffer[kFormattedTicketMax];
    return std::string(buffer, static_cast<size_t>(FormatDltTicketTo(ticket, separators, buffer)));
}

void AppendDltTicketLines(std::span<const Ticket> tickets, Separators separators, std::string& out) {
    out.reserve(out.size() + tickets.size() * kTicketLineMax);
    char line[kTicketLineMax];
    for (const Ticket& ticket : tickets) {
        const int length = FormatDltTicketTo(ticket, separators, line);
        line[length] = '\r';
        line[length + 1] = '\n';
        out.append(line, static_cast<size_t>(length) + 2);
    }
}

void AppendTicketLines(std::span<const Ticket> tickets, Separators separators, std::string& out) {
    const size_t start = out.size();
    // Grows to the worst case first so the lines are formatted in place; the second resize cuts
    // the unused tail.
    out.resize(start + tickets.size() * kTicketLineMax);
    const size_t written = FormatLines(tickets.data(), tickets.size(), separators, out.data() + start);
    out.resize(start + written);
}

bool WriteTicketLines(std::span<const Ticket> tickets, Separators separators, NewFileWriter& writer) {
    return StreamTicketLines(tickets, separators, [&writer](std::string_view block) { return writer.Write(block); });
}

bool StreamTicketLines(std::span<const Ticket> tickets, Separators separators, const TicketTextSink& sink,
                       const RunControl& control) {
    // One buffer serves every block, so the view a sink receives holds only until it returns.
    std::string block(std::min(kTicketsPerBlock, tickets.size()) * kTicketLineMax, '\0');
    for (size_t at = 0; at < tickets.size(); at += kTicketsPerBlock) {
        if (control.Cancelled()) return false;
        // 150,000 tickets go out as blocks of 65,536, 65,536 and 18,928.
        const size_t count = std::min(kTicketsPerBlock, tickets.size() - at);
        const size_t bytes = FormatLines(tickets.data() + at, count, separators, block.data());
        if (!sink(std::string_view(block.data(), bytes))) return false;
        if (control.progress) control.progress->store(static_cast<std::int64_t>(at + count), std::memory_order_relaxed);
    }
    // A cancel during the last block still returns false, though the sink has taken all the text.
    return !control.Cancelled();
}

}  // namespace mirelk
