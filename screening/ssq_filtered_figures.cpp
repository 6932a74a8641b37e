/*
 * Measures how well a filtered reduction covers the draws that can still occur under its filter.
 * It rebuilds the full red-and-blue expansion, filters it, and turns both the survivors and the
 * kept tickets into masks over the chosen reds. The wheel measurement then compares the two sets
 * of masks.
 */
#include "screening/ssq_filtered_figures.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "core/game_ticket.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_store.h"
#include "screening/wheel_subsets.h"

namespace mirelk {

namespace {

// Bit i of a mask stands for reds[i], not for the number itself, so both calls must pass the same
// reds in the same order for their masks to be comparable. There is one mask per ticket, so a red
// set present with several blues appears several times.
std::vector<wheel_subsets::Mask> RedPositions(std::span<const int> reds, std::span<const Ticket> tickets) {
    std::vector<wheel_subsets::Mask> masks;
    masks.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        const auto front = FrontOf<SsqShape>(ticket);
        const std::vector<int> drawn(front.begin(), front.end());
        masks.push_back(DrawPositions(reds, drawn));
    }
    return masks;
}

}  // namespace

WheelCoverage SsqFilteredWheelFigures(const Guarantee& g, std::span<const int> reds, std::span<const int> blues,
                                      const ConditionFilter& filter, std::span<const Ticket> kept) {
    const int n = static_cast<int>(reds.size());
    const WheelRows wheel = FindReductionWheel(g, n);
    if (wheel.rowCount <= 0 || blues.empty() || n < kRedsPerTicket) return {};
    // Every red set of the chosen reds with every chosen blue, as the Product expansion lists them.
    const auto sets = wheel_subsets::Choose(n, kRedsPerTicket);
    // Sized exactly, since the loop below writes through the raw pointer: 8 reds and 2 blues need
    // 28 x 2 = 56 tickets.
    TicketStore all(static_cast<int>(sets * static_cast<std::int64_t>(blues.size())));
    Ticket* out = all.data();
    int written = 0;
    wheel_subsets::ForEachSubset(n, kRedsPerTicket, [&](wheel_subsets::Mask set) {
        Ticket ticket;
        int i = 0;
        // Each pass takes the lowest set bit and clears it, so ascending reds give ascending
        // ticket numbers.
        for (wheel_subsets::Mask m = set; m != 0; m &= m - 1)
            ticket.reds[static_cast<std::size_t>(i++)] =
                static_cast<std::int8_t>(reds[static_cast<std::size_t>(std::countr_zero(m))]);
        for (const int blue : blues) {
            ticket.blue = static_cast<std::int8_t>(blue);
            out[written++] = ticket;
        }
    });
    // Writing through data() leaves the length untouched, and the filter reads only as many
    // tickets as the length says.
    all.set_length(written);
    // Room for every ticket, because the filter returns an empty list when the source is longer
    // than the output's capacity.
    TicketStore passed(written);
    TicketListFilter(filter).Filter(all, passed);
    const std::vector<wheel_subsets::Mask> draws = RedPositions(reds, passed.tickets());
    if (draws.empty()) return {};
    const std::vector<wheel_subsets::Mask> rows = RedPositions(reds, kept);
    const FilteredDraws filtered{draws, rows};
    return MeasureWheelFigures(wheel, 0, &filtered);
}

}  // namespace mirelk
