#pragma once
// What one ticket is worth before it is bought: the exact odds of every prize
// level of a rule version, the expected return of a ticket (the fixed levels
// exact, the floating levels at the estimate the rules carry, and, when the
// pool is known, a figure with the first prize taken from it), and the house
// edge. Odds are exact fractions of the game's ticket count, found by counting
// the tickets of each front+back hit pair, never by sampling.
//
// The expectation of a list of tickets is the number of tickets times one
// ticket's: expectation adds over tickets whatever they hold, so tickets that
// share numbers (a compound, a wheel) win together more often and apart less
// often, but their expected winnings stay the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "prize/prize_rules.h"

namespace mirelk {

// numerator / denominator in lowest terms, denominator > 0.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};
// n / d reduced; d > 0.
Fraction Reduced(std::int64_t numerator, std::int64_t denominator);

// Every ticket the game sells: C(front pool, picks) × C(back pool, picks)
// (双色球 17,721,088, 大乐透 21,425,712).
std::int64_t AllTickets(const GameDescription& game);
// The tickets among them that hit `hits` of any one draw: C(picks, f) ×
// C(pool − picks, picks − f) front, times the same over the back zone; 0 for
// hits the game cannot have.
std::int64_t TicketsWithHits(const GameDescription& game, HitPair hits);

struct LevelOdds {
    int level = 0;  // 1 for the version's first level, ...
    std::string_view name;
    std::vector<HitPair> hits;  // the hit pairs that win it at the priced issue, most front hits first
    std::int64_t tickets = 0;   // tickets of AllTickets that win it
    Fraction probability;       // tickets / AllTickets
    std::int64_t amount = 0;    // yuan a ticket, 追加 included where played
    bool floating = false;      // the amount is the estimate of a floating level
    bool estimate = false;      // the amount is not known to be what a draw pays (AwardOf)
    Fraction expected;          // probability × amount, yuan
};

// The pool-based figure: the first prize taken as the pool, up to the single
// prize's cap, with the other levels as above (大乐透 from 26014: at the high
// scale when the pool reaches the version's threshold). Co-winners sharing
// the first prize are not counted, so it is an upper figure.
struct PoolFigure {
    std::int64_t pool = 0;        // yuan, after the last draw
    std::int64_t firstPrize = 0;  // yuan a ticket, 追加 included where played
    bool highScale = false;
    Fraction expected;  // yuan a ticket
};

struct TicketExpectation {
    const GameDescription* game = nullptr;
    const PrizeRuleVersion* version = nullptr;  // null: the game has no version at the issue
    std::string issue;                          // the issue priced
    bool additional = false;                    // played with 追加
    std::int64_t price = 0;                     // yuan a ticket
    std::vector<LevelOdds> levels;              // the levels in force at the issue, 一等奖 first
    std::int64_t winningTickets = 0;            // tickets that win any level
    Fraction anyPrize;                          // winningTickets / AllTickets
    Fraction fixedReturn;                       // yuan a ticket from the fixed levels
    Fraction floatingReturn;                    // yuan a ticket from the floating levels, at their estimates
    Fraction expectedReturn;                    // the two together
    std::optional<PoolFigure> pool;

    // Expected return over the price, and what the house keeps: 1 − that.
    double ReturnRate() const { return price > 0 ? expectedReturn.Value() / static_cast<double>(price) : 0.0; }
    double HouseEdge() const { return 1.0 - ReturnRate(); }
    double PoolReturnRate() const {
        return pool && price > 0 ? pool->expected.Value() / static_cast<double>(price) : 0.0;
    }
};

// The single first prize the pool-based figure caps at, before 追加 (unverified:
// the highest single amounts published for both games).
inline constexpr std::int64_t kFirstPrizeCap = 10'000'000;

// One ticket of `game` at a draw of `issue`, priced with the version in force
// there (AwardOf, so exactly as the prize check prices it); with 追加 where
// `additional` and the version sells it; with the pool-based figure when
// `pool` is given.
TicketExpectation ExpectationAt(const GameDescription& game, std::string_view issue, bool additional,
                                std::optional<std::int64_t> pool = std::nullopt);

// The issue after `newest` in the same form (26132 → 26133, 2026001 →
// 2026002); empty for a text that is no issue. The number of a year's last
// draw plus one still orders before the next year's first draw, so a version
// that starts exactly at a year's first draw is found only once that draw is
// in the history (or given as the issue).
std::string NextIssueAfter(std::string_view newest);

struct ListExpectation {
    std::int64_t tickets = 0;
    std::int64_t cost = 0;  // yuan
    Fraction expectedWinnings;
    std::optional<Fraction> poolWinnings;
};
// `tickets` tickets (0 or more, at most 10^9): the cost and the expected
// winnings, each the count times one ticket's.
ListExpectation ExpectationOfList(const TicketExpectation& one, std::int64_t tickets);

}  // namespace mirelk
