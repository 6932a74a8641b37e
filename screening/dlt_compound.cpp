/*
 * Collects the chosen balls of both zones into a compound, counts and prices its tickets, and
 * expands them into a list. Each array travels with its own count, and later steps read only that
 * many leading entries. Expansion settles the ticket count first, then lists the words of each
 * zone and joins them into records.
 */
#include "screening/dlt_compound.h"

#include <algorithm>
#include <span>

#include "core/game_ticket.h"
#include "screening/game_expansion.h"
#include "screening/selection.h"
#include "screening/ticket_words.h"

namespace mirelk {

namespace {

// Walking the states by index is what makes both lists ascend. The normal list has a slot for each
// ball of its zone, so only the shorter banker list needs a bound check.
template <std::size_t N, std::size_t M>
void ReadZone(std::span<const BallState> states, std::array<int, N>& normal, int& normalCount,
              std::array<int, M>& bankers, int& bankerCount) {
    normalCount = bankerCount = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (states[i] == BallState::Selected)
            normal[static_cast<std::size_t>(normalCount++)] = number;
        else if (states[i] == BallState::Banker && bankerCount < static_cast<int>(M))
            bankers[static_cast<std::size_t>(bankerCount++)] = number;
    }
}

}  // namespace

DltCompound MakeDltCompound(const DltFrontStates& front, const DltBackStates& back) {
    DltCompound compound;
    ReadZone(std::span<const BallState>(front), compound.front, compound.frontCount, compound.frontBankers,
             compound.frontBankerCount);
    ReadZone(std::span<const BallState>(back), compound.back, compound.backCount, compound.backBankers,
             compound.backBankerCount);
    return compound;
}

std::int64_t DltTicketCount(const DltCompound& compound) {
    // The chosen counts exclude bankers: 7 front numbers and 3 back numbers without bankers give
    // 21 x 3 = 63 tickets.
    return std::int64_t{Binomial(compound.frontCount, DltShape::kFrontPicks - compound.frontBankerCount)} *
           Binomial(compound.backCount, DltShape::kBackPicks - compound.backBankerCount);
}

std::int64_t DltCost(const DltCompound& compound, bool additional) {
    return DltTicketCount(compound) * (additional ? *Dlt.additionalPrice : Dlt.ticketPrice);
}

int ExpandDltCompound(const DltCompound& compound, TicketStore& list, std::vector<std::uint64_t>& fronts,
                      std::vector<std::uint64_t>& backs) {
    list.set_length(0);
    const std::int64_t count = DltTicketCount(compound);
    // Checked before any word is listed, so a refused compound leaves the list at length 0.
    if (count <= 0 || count > list.capacity()) return 0;
    const auto span = [](const auto& numbers, int length) {
        return std::span<const int>(numbers.data(), static_cast<std::size_t>(length));
    };
    ListFrontWords<DltShape>(span(compound.front, compound.frontCount),
                             span(compound.frontBankers, compound.frontBankerCount), fronts);
    ListBackWords<DltShape>(span(compound.back, compound.backCount),
                            span(compound.backBankers, compound.backBankerCount), backs);
    // Front and back words fill different bytes, so ORing them loses nothing.
    StoreProduct<DltShape>(fronts, backs, list.data());
    list.set_length(static_cast<int>(count));
    return static_cast<int>(count);
}

}  // namespace mirelk
