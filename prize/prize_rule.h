#pragma once
// The 双色球 prize table of today's draws and the check of one ticket against
// one draw. The table is the newest 双色球 version of prize/prize_rules.h (see
// prize/ssq_prize_table.h); a check of a past draw takes the version in force
// at its issue (SsqPrizeTableAt).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/ticket.h"
#include "prize/ssq_prize_table.h"

namespace mirelk {

struct PrizeOutcome {
    int level = kNoPrize;
    std::int32_t amount = 0;  // yuan
};

// The level and amount (the estimate, for a floating level) for `matchedReds`
// (0..6) reds found among the draw's reds and whether the blue numbers are
// equal, under the newest rules:
//   6+blue 一等奖 5000000, 6 二等奖 200000, 5+blue 三等奖 3000, 5 or 4+blue 四等奖 200,
//   4 or 3+blue 五等奖 10, 0..2+blue 六等奖 5, anything else nothing.
PrizeOutcome PrizeRule(int matchedReds, bool blueEqual);

// The amount a level pays; 0 for kNoPrize.
std::int32_t PrizeAmount(int level);
// "一等奖" .. "六等奖"; empty for any other level.
std::string_view PrizeLevelTitle(int level);

struct PrizeCheck {
    int matchedReds = 0;
    bool blueEqual = false;
    int level = kNoPrize;
    std::int32_t amount = 0;
};

// Matches tickets against one draw. The draw's numbers are taken as they are,
// unvalidated: a value no red can take simply matches nothing.
class DrawMatcher {
public:
    DrawMatcher(const std::array<int, kRedsPerTicket>& reds, int blue);
    explicit DrawMatcher(const Ticket& draw);
    // Tokens 1..7 of a history entry's numbers text, read with ParseNumber.
    static DrawMatcher FromNumbersText(std::string_view numbersText);

    // Each of the ticket's reds found among the draw's reds counts once, so the
    // order of either side does not matter.
    PrizeCheck Check(const Ticket& ticket) const {
        int matched = 0;
        for (auto red : ticket.reds)
            if (red >= 0 && red < 64) matched += static_cast<int>((redMask_ >> red) & 1u);
        const bool blueEqual = ticket.blue == blue_;
        const PrizeOutcome outcome = PrizeRule(matched, blueEqual);
        return {matched, blueEqual, outcome.level, outcome.amount};
    }

    // Bit r set for each draw red r in 1..33: six distinct reds given as such a
    // mask match popcount(mask & RedMask()) of them.
    std::uint64_t RedMask() const { return redMask_; }
    int Blue() const { return blue_; }

private:
    std::uint64_t redMask_ = 0;  // bit r set for each draw red r in 1..33
    int blue_ = 0;
};

PrizeCheck CheckTicket(const Ticket& ticket, const Ticket& draw);

}  // namespace mirelk
