/*
 * Turns a guarantee and the chosen numbers into text lines of wheel figures: one over every draw
 * and, with a filter, a second over the draws that pass it. Both games get the first line from
 * Lines. For the second, 大乐透 expands and filters its compound and hands the result to Lines, while
 * 双色球 leaves the work to SsqFilteredWheelFigures. Inside Lines, tickets become position masks
 * within the chosen numbers, so draws and rows are measured on the same footing.
 */
#include "cli/screen_wheel_figures.h"

#include <algorithm>

#include "core/game_ticket.h"
#include "screening/screening_texts.h"
#include "screening/ssq_filtered_figures.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_store.h"
#include "screening/wheel_catalogue.h"
#include "screening/wheel_figures.h"

namespace mirelk::cli {

namespace {

// Gives one mask per ticket, in ticket order. Only the front numbers count, so tickets that differ
// in their back numbers alone give equal masks.
template <class Shape>
std::vector<wheel_subsets::Mask> FrontPositions(std::span<const int> chosen, std::span<const Ticket> tickets) {
    std::vector<wheel_subsets::Mask> masks;
    masks.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        const auto front = FrontOf<Shape>(ticket);
        const std::vector<int> drawn(front.begin(), front.end());
        masks.push_back(DrawPositions(chosen, drawn));
    }
    return masks;
}

// Both lines: `passed` the tickets of the filtered expansion, `kept` those of the filtered reduction.
template <class Shape>
std::vector<std::string> Lines(const Guarantee& g, std::span<const int> chosen, int cover, const TicketStore* passed,
                               std::span<const Ticket> kept) {
    std::vector<std::string> lines;
    const WheelRows wheel = FindReductionWheel(g, static_cast<int>(chosen.size()));
    // An empty text means there is no figure to show, so the line is left out instead of being
    // printed blank.
    if (std::string line = screening_texts::WheelFiguresText(g, MeasureWheelFigures(wheel, cover), false);
        !line.empty())
        lines.push_back(std::move(line));
    if (passed == nullptr) return lines;
    const std::vector<wheel_subsets::Mask> draws = FrontPositions<Shape>(chosen, passed->tickets());
    const std::vector<wheel_subsets::Mask> rows = FrontPositions<Shape>(chosen, kept);
    if (draws.empty()) return lines;  // nothing passes: no figure to give
    const FilteredDraws filtered{draws, rows};
    if (std::string line = screening_texts::WheelFiguresText(g, MeasureWheelFigures(wheel, cover, &filtered), true);
        !line.empty())
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace

std::vector<std::string> SsqWheelFiguresLines(const Guarantee& g, std::span<const int> reds, std::span<const int> blues,
                                              int cover, const ConditionFilter* filter, std::span<const Ticket> kept) {
    // The null `passed` limits Lines to the unfiltered figure.
    std::vector<std::string> lines = Lines<SsqShape>(g, reds, cover, nullptr, kept);
    if (filter == nullptr || blues.empty()) return lines;
    // The page's own measure: every red set of the chosen reds with every chosen blue through the filter.
    if (std::string line =
            screening_texts::WheelFiguresText(g, SsqFilteredWheelFigures(g, reds, blues, *filter, kept), true);
        !line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> DltWheelFiguresLines(const Guarantee& g, const DltCompound& compound, int cover,
                                              const DltConditionFilter* filter, std::span<const Ticket> kept) {
    std::vector<int> front(compound.front.begin(), compound.front.begin() + compound.frontCount);
    front.insert(front.end(), compound.frontBankers.begin(), compound.frontBankers.begin() + compound.frontBankerCount);
    // Bankers were appended at the end, so the list is sorted again to keep positions ascending:
    // 3, 9, 20 with banker 7 becomes 3, 7, 9, 20.
    std::sort(front.begin(), front.end());
    if (filter == nullptr) return Lines<DltShape>(g, front, cover, nullptr, kept);
    const std::int64_t count = DltTicketCount(compound);
    // With nothing to expand, even the unfiltered line is dropped, and the store below is not
    // sized from a zero or negative count.
    if (count <= 0) return {};
    TicketStore expansion(static_cast<int>(count));
    std::vector<std::uint64_t> fronts, backs;
    ExpandDltCompound(compound, expansion, fronts, backs);
    TicketStore passed(expansion.length());
    DltTicketFilter(*filter).FilterExpansion(expansion, static_cast<int>(backs.size()), passed);
    return Lines<DltShape>(g, front, cover, &passed, kept);
}

}  // namespace mirelk::cli
