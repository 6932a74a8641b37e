#pragma once
// Numbers, tickets and draws: the plain records every part of Mirelk deals in.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mirelk {

// The shape of the game: every count and bound below follows from these.
inline constexpr int kRedMax = 33;   // red numbers are 1..33
inline constexpr int kBlueMax = 16;  // blue numbers are 1..16
inline constexpr int kRedsPerTicket = 6;
inline constexpr int kBluesPerTicket = 1;
inline constexpr int kNumbersPerTicket = kRedsPerTicket + kBluesPerTicket;
inline constexpr int kBallSlots = kRedMax + kBlueMax;  // one slot per ball: the reds, then the blues

// The number of red sets, C(33, 6) = 1,107,568.
inline constexpr int kRedSetCount = [] {
    std::int64_t c = 1;
    for (int i = 1; i <= kRedsPerTicket; ++i) c = c * (kRedMax - kRedsPerTicket + i) / i;
    return static_cast<int>(c);
}();

// A red set as a 64-bit mask holds bit r for each red r (bit 0 stays clear).
static_assert(kRedMax + 1 <= 64, "a red set's bit mask holds bits 0..kRedMax");
// Per-ball tables and masks fit one 64-bit word of slots.
static_assert(kBallSlots <= 64, "a draw's slot mask holds every ball");

// The line form "NN NN NN NN NN NN|NN": every number in two digits, one
// separator between neighbours. The fast paths read lines of exactly this length.
inline constexpr int kFormattedLineLength = 2 * kNumbersPerTicket + (kNumbersPerTicket - 1);
static_assert(kRedMax <= 99 && kBlueMax <= 99, "every number is written in two digits");

// Six red numbers in ticket order (draws: ascending; screening results: bankers
// or water numbers first; typed tickets: as written).
using RedCombo = std::array<std::int8_t, kRedsPerTicket>;

// Six reds and a blue: a 7-byte record, so big ticket lists stay compact.
struct Ticket {
    RedCombo reds{};
    std::int8_t blue = 0;

    friend bool operator==(const Ticket&, const Ticket&) = default;
};
static_assert(sizeof(Ticket) == kNumbersPerTicket && kNumbersPerTicket == 7,
              "tickets are stored as 7-byte records, one byte a number");

// A contiguous list of tickets; its length is size().
using TicketList = std::vector<Ticket>;

// Per-ball tables use kBallSlots slots: red r in slot r - 1, blue b in slot
// kRedMax - 1 + b (33 reds, then 16 blues: slots 0..48).
constexpr int RedSlot(int red) { return red - 1; }
constexpr int BlueSlot(int blue) { return kRedMax - 1 + blue; }
static_assert(BlueSlot(kBlueMax) == kBallSlots - 1);

// One historical draw: the issue text, the numbers text as stored, and the
// seven numbers parsed from it.
struct DrawRecord {
    std::string issue;
    std::string numbers;
    Ticket ticket;
};

}  // namespace mirelk
