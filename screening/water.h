#pragma once
// Water injection: widening the reduction with one or two extra red numbers.

#include "screening/ticket_store.h"

namespace mirelk {

// a: how many of the two water positions hold a number (position 0 is none).
int WaterNumberCount(int water1, int water2);
// Tickets in the water list per reduced ticket: 1, 7 (one water number: the
// ticket and its six variants) or 16 (two: the ticket and 15 variants).
int WaterFactor(int waterNumberCount);

// Copies the reduction list to the start of `water`, then appends for each
// reduced ticket t, in order: with w1 and w2 both set, w1, w2 and every four of
// t's reds (positions i<j<k<l, lexicographic), 15 tickets; with one of them set
// (w), w and every five of t's reds, 6 tickets. Reds keep their stored order,
// blues are t's. Sets the length of `water`; returns it (0 when it would not fit).
int InjectWater(const TicketStore& reduction, int water1, int water2, TicketStore& water);

}  // namespace mirelk
