#pragma once
// The 大乐透 compound (复式 and 胆拖 in both zones): the chosen front and back
// numbers with their bankers, the ticket count and cost, and the expansion into
// single tickets in the record layout of core/game_ticket.h.

#include <array>
#include <cstdint>
#include <vector>

#include "core/game.h"
#include "screening/screening_types.h"
#include "screening/ticket_store.h"

namespace mirelk {

inline constexpr int kDltMaxFrontBankers = DltShape::kFrontPicks - 1;  // 4
inline constexpr int kDltMaxBackBankers = DltShape::kBackPicks - 1;    // 1

using DltFrontStates = std::array<BallState, DltShape::kFrontPool>;  // [n - 1]
using DltBackStates = std::array<BallState, DltShape::kBackPool>;    // [n - 1]

// Every list ascends. A banker is in every ticket; the others fill the rest.
struct DltCompound {
    std::array<int, DltShape::kFrontPool> front{};  // state Selected
    int frontCount = 0;
    std::array<int, kDltMaxFrontBankers> frontBankers{};  // state Banker
    int frontBankerCount = 0;
    std::array<int, DltShape::kBackPool> back{};
    int backCount = 0;
    std::array<int, kDltMaxBackBankers> backBankers{};
    int backBankerCount = 0;
};

// Reads the ball states. Bankers beyond the limit of their zone (4 front, 1
// back) are left out, as the banker click never makes them.
DltCompound MakeDltCompound(const DltFrontStates& front, const DltBackStates& back);

// C(F - a, 5 - a) x C(B - b, 2 - b): F front numbers of which a bankers, B back
// numbers of which b bankers; 0 when a zone has too few.
std::int64_t DltTicketCount(const DltCompound& compound);
// Yuan: 2 a ticket, 3 with 追加.
std::int64_t DltCost(const DltCompound& compound, bool additional);

// Fills `list` from position 0 with every ticket of the compound and sets its
// length; returns it. The game's order: each zone ascending within the ticket,
// the front combinations outside (in ascending order of their sets), the back
// combinations inside. Writes nothing (length 0) when the count is 0 or above
// the list's capacity. `fronts` and `backs` are scratch kept by the caller.
int ExpandDltCompound(const DltCompound& compound, TicketStore& list, std::vector<std::uint64_t>& fronts,
                      std::vector<std::uint64_t>& backs);

}  // namespace mirelk
