#pragma once
// The condition filter over whole ticket lists. A ticket is judged by the six
// numbers of its reds (the conditions are order-free), so equal red sets get the
// same verdict; the list passes are built on that: each red set is judged once.
// The result is the one the page's passes condition by condition would leave.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/condition_filter.h"
#include "core/condition_judge.h"
#include "screening/filter_funnel.h"
#include "screening/ticket_store.h"

namespace mirelk {

// The first enabled condition (0..19) whose upper position lies below its lower
// position, or -1 when there is none. Disabled conditions are skipped.
int FirstCrossedCondition(const std::array<int, kConditionCount>& flags,
                          const std::array<int, 2 * kConditionCount>& positions);
// The same for a filter made by MakeConditionFilter: an enabled condition whose
// upper bound lies below its lower bound. A lower drop-down that selects nothing
// (lower bound INT_MAX) crosses nothing, as its position -1 lies below any.
int FirstCrossedCondition(const ConditionFilter& filter);

// Writes to `out` from position 0 the tickets of `source` that pass `filter` (at
// most filter.tolerance enabled conditions failed), in their order and
// unchanged, and sets the length of `out` (which must hold source.length()
// tickets); returns that length. With a `funnel`, the run also
// records it (at little extra cost); without, the funnel is left alone.
class TicketListFilter {
public:
    TicketListFilter() = default;
    explicit TicketListFilter(const ConditionFilter& filter) { SetFilter(filter); }
    void SetFilter(const ConditionFilter& filter) {
        filter_ = filter;
        judge_ = ConditionJudge(filter);
        tolerance_ = std::clamp(filter.tolerance, 0, kFilterItemCount);
    }

    // Any list.
    int Filter(const TicketStore& source, TicketStore& out, FilterFunnel* funnel = nullptr);
    // A list whose red sets repeat with period `period` (ticket i has the reds of
    // ticket i mod period), as an expansion in any mode does with period = its
    // number of red combinations.
    int FilterPeriodic(const TicketStore& source, int period, TicketStore& out, FilterFunnel* funnel = nullptr);
    // A periodic list whose every period holds one blue, as the Product expansion
    // is: the survivors of the first period are copied period by period, each copy
    // given its period's blue.
    int FilterProduct(const TicketStore& source, int period, TicketStore& out, FilterFunnel* funnel = nullptr);

private:
    template <bool kFunnel>
    int FilterImpl(const TicketStore& source, TicketStore& out, FilterFunnel* funnel);
    template <bool kFunnel>
    int FilterPeriodicImpl(const TicketStore& source, int period, bool oneBluePerPeriod, TicketStore& out,
                           FilterFunnel* funnel);
    // The enabled item that removes the ticket (its first failure beyond the
    // tolerance, in item order), or -1 when it passes.
    int FirstRejection(const Ticket& ticket) const;
    // The same from the ticket's OutOfBounds mask.
    int FirstRejection(const Ticket& ticket, ConditionMask outOfBounds) const;

    ConditionFilter filter_;
    ConditionJudge judge_;
    int tolerance_ = 0;
    // Filter: by red-set rank, 0 unknown, 1 pass, 2 + k rejected first by
    // item k. FilterPeriodic and FilterProduct: the OutOfBounds masks of
    // the first period and the positions in it that pass. Kept between runs so
    // that a run allocates nothing.
    std::vector<std::uint8_t> verdicts_;
    std::vector<int> passing_;
    std::vector<ConditionMask> masks_;
};

// Rank 0..kRedSetCount-1 (C(33,6) red sets) of six distinct reds in any order,
// or -1 when two are equal or one lies outside 1..33.
int RedSetRank(const RedCombo& reds);

}  // namespace mirelk
