#pragma once
// The condition filter over lists of 大乐透 tickets: the 26 conditions on the
// five front numbers (the 大乐透 domains), then the four back conditions, each
// with bounds (values; zone codes for ZoneRatio) or a set of allowed values,
// then the number groups over the front numbers, and a tolerance k (容错): a
// ticket passes when at most k enabled items fail. The items are judged by
// GameConditionJudge<DltShape>, the judge 双色球's filter runs on too.
// Tickets are in the layout of core/game_ticket.h.

#include <array>
#include <cstdint>

#include "core/condition_filter.h"
#include "core/condition_judge.h"
#include "core/game_conditions.h"
#include "core/game_filter.h"
#include "screening/ticket_store.h"

namespace mirelk {

// The items and the filter: core/game_filter.h (DltConditionFilter).

// Every item at the default bounds of the 大乐透 domain tables; the front
// conditions on where the 双色球 page has them on by default, the back ones on.
DltConditionFilter DefaultDltFilter(int tolerance = 0);

// The funnel of one run, as FilterFunnel: the removals by the first enabled
// item failed beyond the tolerance; a record that is no 大乐透 ticket (five
// distinct front numbers 1..35, two distinct back numbers 1..12) never passes
// and counts in notATicket. The removals add up to sourceCount - keptCount.
struct DltFilterFunnel {
    int sourceCount = 0;
    int keptCount = 0;
    int tolerance = 0;
    int notATicket = 0;
    std::array<int, kDltFilterItemCount> removed{};
};

class DltTicketFilter {
public:
    explicit DltTicketFilter(const DltConditionFilter& filter);

    // The enabled items the ticket fails; kNotARedSet (with the enabled items
    // of the zone that is none) when it is no ticket.
    ConditionMask Rejections(const Ticket& ticket) const;

    // Writes to `out` from position 0 the tickets of `source` that pass, in
    // their order, and sets its length (which must hold source.length()
    // tickets; otherwise nothing is written); returns it. Neighbours with the
    // same front numbers (an expansion's) are judged in front once.
    int Filter(const TicketStore& source, TicketStore& out, DltFilterFunnel* funnel = nullptr) const;
    // The same for a list made as ExpandDltCompound makes one: blocks of
    // `backCombinations` tickets, one front set each, every block holding the
    // back numbers of the first block in the same order. Each front set and each
    // back pair is judged once, and a block whose front fails is skipped whole.
    // A list of another length (not whole blocks) goes through Filter.
    int FilterExpansion(const TicketStore& source, int backCombinations, TicketStore& out,
                        DltFilterFunnel* funnel = nullptr) const;

private:
    GameConditionJudge<DltShape> judge_;
    int tolerance_ = 0;
};

}  // namespace mirelk
