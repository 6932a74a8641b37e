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
#include "screening/filter_funnel.h"
#include "screening/ticket_filter.h"
#include "screening/ticket_store.h"

namespace mirelk {

// The items and the filter: core/game_filter.h (DltConditionFilter).

// Every item at the default bounds of the 大乐透 domain tables; the front
// conditions on where the 双色球 page has them on by default, the back ones on.
DltConditionFilter DefaultDltFilter(int tolerance = 0);

// The list filter: DltTicketFilter, the 大乐透 instance of GameTicketListFilter
// (screening/ticket_filter.h).

}  // namespace mirelk
