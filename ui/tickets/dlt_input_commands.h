#pragma once
// The input-area commands of the scoring page that differ for 大乐透, as plain
// functions over the input text like those of scoring/input_area.h, whose
// InputUpdate they return: random 大乐透 tickets, and the typed lines kept by
// the 大乐透 condition filter of the screening page.

#include <string_view>

#include "core/game_filter.h"
#include "scoring/input_area.h"
#include "scoring/ticket_random.h"

namespace mirelk {

// `count` random 大乐透 tickets, one per line in the fixed form
// "03 08 15 22 27+04 09". Refused as RandomTickets refuses: above 1000, and for
// 0 (an empty N field), the input staying as it was.
InputUpdate RandomDltTickets(int count, TicketRandom& random);

// Keeps the lines that are 大乐透 tickets and pass `filter` (the list filter's
// verdict, tolerance included), as typed and in their order.
InputUpdate FilterDltLines(std::string_view text, const DltConditionFilter& filter);

}  // namespace mirelk
