#pragma once
// The one pseudo-random source of the input-area commands: random tickets and
// picking lines at random. Every draw is uniform over its range.

#include <cstdint>
#include <random>
#include <vector>

#include "core/ticket.h"

namespace mirelk {

class TicketRandom {
public:
    // Seeded from the system's random device and the clock, so tickets differ
    // between runs of the program.
    TicketRandom();
    // A fixed seed gives a repeatable sequence (tests).
    explicit TicketRandom(std::uint64_t seed) : engine_(seed) {}

    // Uniform over lo..hi, both included; lo <= hi.
    int Uniform(int lo, int hi);

    // Six distinct reds, each 1..33, in ascending order, and a blue 1..16: every
    // combination of reds equally likely.
    Ticket RandomTicket();

    // A 大乐透 ticket in the layout of core/game_ticket.h: five distinct front
    // numbers 1..35 in ascending order, then two distinct back numbers 1..12 in
    // ascending order; each of the C(35,5) x C(12,2) = 324,632 x 66 tickets
    // equally likely.
    Ticket RandomDltTicket();

    // `count` distinct positions out of 0..size-1 in the order drawn, every ordered
    // choice equally likely (the first `count` steps of a Fisher-Yates shuffle,
    // which is the same distribution as drawing again while a position repeats).
    // A count outside 0..size is taken as the nearest end of that range.
    std::vector<int> DistinctPositions(int count, int size);

private:
    // `picks` distinct numbers of 1..pool in ascending order into out[0..picks-1],
    // every set equally likely (a partial Fisher-Yates shuffle); pool <= 64.
    void DistinctNumbers(int pool, int picks, std::int8_t* out);

    std::mt19937_64 engine_;
};

}  // namespace mirelk
