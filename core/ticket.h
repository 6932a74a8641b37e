#pragma once
// Numbers, tickets and draws: the plain records every part of Mirelk deals in.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mirelk {

inline constexpr int kRedMax = 33;   // red numbers are 1..33
inline constexpr int kBlueMax = 16;  // blue numbers are 1..16
inline constexpr int kRedsPerTicket = 6;
inline constexpr int kBallSlots = 49;  // one slot per ball: 33 red, then 16 blue

// Six red numbers in ticket order (draws: ascending; screening results: bankers
// or water numbers first; typed tickets: as written).
using RedCombo = std::array<std::int8_t, kRedsPerTicket>;

// Six reds and a blue: a 7-byte record, so big ticket lists stay compact.
struct Ticket {
    RedCombo reds{};
    std::int8_t blue = 0;

    friend bool operator==(const Ticket&, const Ticket&) = default;
};
static_assert(sizeof(Ticket) == 7, "tickets are stored as 7-byte records");

// A contiguous list of tickets; its length is size().
using TicketList = std::vector<Ticket>;

// Per-ball tables use 49 slots: red r in slot r - 1, blue b in slot 32 + b.
constexpr int RedSlot(int red) { return red - 1; }
constexpr int BlueSlot(int blue) { return 32 + blue; }

// One historical draw: the issue text, the numbers text as stored, and the
// seven numbers parsed from it.
struct DrawRecord {
    std::string issue;
    std::string numbers;
    Ticket ticket;
};

}  // namespace mirelk
