#pragma once
// The condition filter over whole ticket lists, of either game. A ticket's
// front conditions and groups are judged by its front numbers (the conditions
// are order-free), so equal front sets get the same verdict; the list passes are
// built on that: each front set is judged once. The result is the one the
// page's passes condition by condition would leave.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/condition_filter.h"
#include "core/condition_judge.h"
#include "core/game_filter.h"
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

// Writes to `out` from position 0 the tickets of `source` that pass the game's
// filter (at most filter.tolerance enabled items failed), in their order and
// unchanged, and sets the length of `out` (which must hold source.length()
// tickets; otherwise nothing is written); returns that length. With a
// `funnel`, the run also records it (at little extra cost); without, the
// funnel is left alone. One template on the game's shape: TicketListFilter is
// the 双色球 instance, DltTicketFilter the 大乐透 one. The items are judged
// by GameConditionJudge<Shape>; a list's front sets are judged once each.
template <class Shape>
class GameTicketListFilter {
public:
    using FilterType = GameFilter<Shape>;
    using Funnel = GameFilterFunnel<Shape>;
    static constexpr bool kHasBackItems = kBackConditionsOf<Shape> > 0;

    GameTicketListFilter() = default;
    explicit GameTicketListFilter(const FilterType& filter) { SetFilter(filter); }
    void SetFilter(const FilterType& filter) {
        filter_ = filter;
        judge_ = GameConditionJudge<Shape>(filter);
        tolerance_ = std::clamp(filter.tolerance, 0, kHasBackItems ? kMaxTolerance : kFilterItemCount);
    }

    // Any list. 双色球: a record that is no red set is judged as the
    // calculators see it. 大乐透: a record that is no 大乐透 ticket never passes.
    int Filter(const TicketStore& source, TicketStore& out, Funnel* funnel = nullptr);

    // ---- 双色球 ----
    // A list whose red sets repeat with period `period` (ticket i has the reds of
    // ticket i mod period), as an expansion in any mode does with period = its
    // number of red combinations.
    int FilterPeriodic(const TicketStore& source, int period, TicketStore& out,
                       Funnel* funnel = nullptr) requires(kBackConditionsOf<Shape> == 0);
    // A periodic list whose every period holds one blue, as the Product expansion
    // is: the survivors of the first period are copied period by period, each copy
    // given its period's blue.
    int FilterProduct(const TicketStore& source, int period, TicketStore& out,
                      Funnel* funnel = nullptr) requires(kBackConditionsOf<Shape> == 0);

    // ---- 大乐透 ----
    // The enabled items the ticket fails; kNotARedSet (with the enabled items
    // of the zone that is none) when it is no ticket.
    ConditionMask Rejections(const Ticket& ticket) const requires(kBackConditionsOf<Shape> > 0);
    // Filter for a list made as the 大乐透 expansion makes one: blocks of
    // `backCombinations` tickets, one front set each, every block holding the
    // back numbers of the first block in the same order. Each front set and each
    // back pair is judged once, and a block whose front fails is skipped whole.
    // A list of another length (not whole blocks) goes through Filter.
    int FilterExpansion(const TicketStore& source, int backCombinations, TicketStore& out,
                        Funnel* funnel = nullptr) requires(kBackConditionsOf<Shape> > 0);

private:
    template <bool kFunnel>
    int FilterImpl(const TicketStore& source, TicketStore& out, Funnel* funnel);
    template <bool kFunnel>
    int FilterPeriodicImpl(const TicketStore& source, int period, bool oneBluePerPeriod, TicketStore& out,
                           Funnel* funnel);
    // 双色球: the enabled item that removes the ticket (its first failure
    // beyond the tolerance, in item order), or -1 when it passes.
    int FirstRejection(const Ticket& ticket) const;
    // The same from the ticket's OutOfBounds mask.
    int FirstRejection(const Ticket& ticket, ConditionMask outOfBounds) const;

    FilterType filter_;
    GameConditionJudge<Shape> judge_;
    int tolerance_ = 0;
    // Filter: by front-set rank, 双色球 0 unknown, 1 pass, 2 + k rejected
    // first by item k; 大乐透 the front set's rejections (kUnknownFront before it
    // is judged). FilterPeriodic and FilterProduct: the OutOfBounds masks of the
    // first period and the positions in it that pass. Kept between runs so
    // that a run allocates nothing.
    std::vector<std::uint8_t> verdicts_;
    std::vector<ConditionMask> frontMasks_;
    std::vector<int> passing_;
    std::vector<ConditionMask> masks_;
};
using TicketListFilter = GameTicketListFilter<SsqShape>;
using DltTicketFilter = GameTicketListFilter<DltShape>;
extern template class GameTicketListFilter<SsqShape>;
extern template class GameTicketListFilter<DltShape>;

// Rank 0..kRedSetCount-1 (C(33,6) red sets) of six distinct reds in any order,
// or -1 when two are equal or one lies outside 1..33.
int RedSetRank(const RedCombo& reds);
// Rank 0..C(pool, picks)-1 of the front numbers of a ticket of the game, in any
// order, or -1 when they are no front set of it. 双色球: RedSetRank.
template <class Shape>
int FrontSetRank(const Ticket& ticket);

}  // namespace mirelk
