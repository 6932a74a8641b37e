#include "ui/tickets/dlt_input_commands.h"

#include <string>
#include <vector>

#include "core/text_reader.h"
#include "scoring/input_lines.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_output.h"
#include "screening/ticket_store.h"

namespace mirelk {

namespace {

// The fixed form of a random ticket, whatever separators the user chose: the
// one 双色球's random tickets have.
constexpr Separators kRandomTicketSeparators{0, 2};  // space, "+"

}  // namespace

InputUpdate RandomDltTickets(int count, TicketRandom& random) {
    // Outside 1..1000 the 双色球 command refuses before it draws anything: its
    // refusal, with the same texts, is this one's.
    if (count <= 0 || count > kRandomTicketsMax) return RandomTickets(count, random);
    std::string text;
    char line[kFormattedTicketMax];
    for (int i = 0; i < count; ++i) {
        text.append(line,
                    static_cast<size_t>(FormatDltTicketTo(random.RandomDltTicket(), kRandomTicketSeparators, line)));
        text += "\r\n";
    }
    return AppliedInput(std::move(text), count, NumberStatus("共随机", count, "个单式投注"));
}

InputUpdate FilterDltLines(std::string_view text, const DltConditionFilter& filter) {
    // The lines that are tickets go through the list filter in one run, so a
    // typed list gets the verdicts the screening page gives its lists.
    std::vector<std::string_view> lines;
    std::vector<Ticket> tickets;
    ForEachInputLine(text, [&](std::string_view line) {
        const TicketRead read = ReadDltTicketLine(line);
        if (!read.accepted()) return;
        lines.push_back(line);
        tickets.push_back(read.ticket);
    });
    const int count = static_cast<int>(tickets.size());
    TicketStore source(count);
    TicketStore passed(count);
    std::copy(tickets.begin(), tickets.end(), source.data());
    source.set_length(count);
    DltTicketFilter(filter).Filter(source, passed);
    // The survivors come in the source's order and unchanged, and equal tickets
    // get equal verdicts: each survivor is the next source ticket equal to it.
    std::vector<std::string_view> kept;
    kept.reserve(static_cast<size_t>(passed.length()));
    size_t next = 0;
    for (const Ticket& survivor : passed.tickets()) {
        while (next < tickets.size() && tickets[next] != survivor) ++next;
        if (next == tickets.size()) break;  // not reached: the filter only drops tickets
        kept.push_back(lines[next++]);
    }
    const int keptCount = static_cast<int>(kept.size());
    return AppliedInput(JoinLinesCrLf(kept), keptCount, NumberStatus("过滤后共", keptCount, "个投注"));
}

}  // namespace mirelk
