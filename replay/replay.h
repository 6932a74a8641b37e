#pragma once
// Replay: how a set of tickets would have done had it been played on every one
// of the newest draws of the history. Counts the prize classes the prize check
// would have given each ticket in each draw, the cost and the winnings, and,
// beside them, what chance alone gives for the same number of ticket-draws.
//
// Built for a worker thread: Replay takes everything by value in ReplayInput,
// reports progress through an atomic counter and stops when asked (see
// ReplayProgress). It runs its own threads; nothing in it touches shared state.

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/history.h"
#include "core/ticket.h"
#include "prize/prize_rule.h"
#include "prize/ssq_prize_table.h"

namespace mirelk {

// One played ticket: bit r set for each red r (bits 1..33), and the blue.
// Bits outside 1..33 never match; a blue outside 1..16 never matches.
struct ReplayTicket {
    std::uint64_t reds = 0;
    std::int8_t blue = 0;
};

// The ticket's numbers as the bit-sliced count reads them: the reds' mask, and
// bit `blue` for a blue of 1..16.
inline std::uint64_t ReplayFrontBits(const ReplayTicket& ticket) { return ticket.reds; }
inline std::uint64_t ReplayBackBits(const ReplayTicket& ticket) {
    return ticket.blue >= 1 && ticket.blue <= kBlueMax ? std::uint64_t{1} << ticket.blue : 0;
}

// One draw of the history, as the tickets are matched against it.
struct ReplayDraw {
    std::string issue;
    std::uint64_t reds = 0;  // bit r for each red r
    std::int8_t blue = 0;
};

// The ticket of six distinct reds 1..33 and a blue 1..16 (the line rule);
// nullopt for any other.
std::optional<ReplayTicket> ToReplayTicket(const Ticket& ticket);

// The tickets that follow the line rule, in their order, and how many did not.
struct ReplayTickets {
    std::vector<ReplayTicket> tickets;
    std::int64_t rejected = 0;
};
ReplayTickets ReplayTicketsOf(std::span<const Ticket> tickets);
// The lines of an input text (CR and LF end a line, empty lines are skipped),
// each read with the line rule: the input area's valid lines.
ReplayTickets ReplayTicketsOfText(std::string_view text);

struct ReplayInput {
    std::vector<ReplayTicket> tickets;
    std::vector<ReplayDraw> draws;  // oldest first
    int window = 0;                 // history entries looked at
    int skippedDraws = 0;           // of them, those that break the line rule: not in `draws`
    // Threads to count with; 0 takes one per processor the process may run on.
    int threads = 0;
    // What the draws paid, where the game's prize file knows them: each draw is
    // priced from its record (ApplyPaidAmounts). withPaidPrizes: a prize file
    // was at hand, so the result counts the draws priced from it.
    PaidPrizes paid;
    bool withPaidPrizes = false;
};

// The newest min(window, Count()) entries of the history as draws, oldest first;
// entries that break the line rule are left out and counted in skippedDraws. A
// window of 0 or less looks at no draw.
// With `paid` (the game's prize file), the records of those draws come along.
ReplayInput MakeReplayInput(std::vector<ReplayTicket> tickets, const DrawHistory& history, int window,
                            const PaidPrizes* paid = nullptr);
// Takes the records of the input's draws from `paid`, the game's prize file
// (withPaidPrizes set): for a caller that reads the file after making the input.
void AttachPaidPrizes(ReplayInput& input, const PaidPrizes& paid);

// Hooks for a caller on another thread; both may be null, both are read and
// written with relaxed atomics.
struct ReplayProgress {
    // Set to true to stop early: Replay then returns with `cancelled` set and
    // the figures of the part it counted are not to be shown.
    const std::atomic<bool>* cancel = nullptr;
    // Raised as ticket-draw pairs are counted, up to tickets × draws; the caller
    // sets it to 0 before the run and polls it.
    std::atomic<std::int64_t>* pairsDone = nullptr;
};

// Hits by prize class: index 1..6 for "一等奖".."六等奖", index 0 unused.
using ClassCounts = std::array<std::int64_t, kPrizeLevelCount + 1>;

struct ReplayDrawFigures {
    std::string issue;                        // the draw's issue, for the per-draw chart
    const PrizeRuleVersion* rules = nullptr;  // the rules in force at the issue (SsqPrizeTableAt)
    ClassCounts hits{};
    std::int64_t winnings = 0;    // yuan, at the amounts of the draw's rules
    bool pricedFromPaid = false;  // see PricedFromPaid
};

struct ReplayResult {
    bool cancelled = false;
    std::int64_t tickets = 0;
    int window = 0;
    int skippedDraws = 0;
    std::vector<ReplayDrawFigures> perDraw;  // one per ReplayInput::draws, same order
    ClassCounts hits{};
    ClassCounts prizeTotal{};                             // hits × the class's amount in each draw's rules
    std::array<double, kPrizeLevelCount + 1> expected{};  // hits chance alone gives for tickets × draws
    std::int64_t cost = 0;                                // 2 yuan a ticket a draw
    std::int64_t winnings = 0;
    double returnPercent = 0.0;  // winnings × 100 / cost; 0 without cost
    int bestDraw = -1;           // the draw that won most (the newest among equals); -1 when none won
    // The rule versions the draws were priced with, oldest first.
    std::vector<const PrizeRuleVersion*> rules;
    // The classes whose amount is an estimate in some draw (the floating levels).
    std::array<bool, kPrizeLevelCount + 1> estimated{};
    // The draws priced from what they paid and from estimates; counted only
    // with a prize file at hand (withPaidPrizes).
    PaidPricing pricing;
    bool withPaidPrizes = false;

    std::int64_t Draws() const { return static_cast<std::int64_t>(perDraw.size()); }
    std::int64_t Pairs() const { return tickets * Draws(); }
};

inline constexpr std::int64_t kTicketPrice = 2;  // yuan

// Of the 17,721,088 equally likely draws (red set and blue) seen from one
// ticket, how many give it class `level` (1..6) under the newest rules; 0 for
// any other level.
std::int64_t PrizeClassWays(int level);
inline constexpr std::int64_t kDrawOutcomes = std::int64_t{kRedSetCount} * kBlueMax;

// The replay, bit-sliced (64 tickets a machine word) over input.threads threads.
ReplayResult Replay(const ReplayInput& input, const ReplayProgress* progress = nullptr);
// The same figures one ticket-draw pair at a time on the calling thread: the
// yardstick the fast path is tested and measured against.
ReplayResult ReplayOnePairAtATime(const ReplayInput& input);

}  // namespace mirelk
