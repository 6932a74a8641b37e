#pragma once
// The 大乐透 replay: a ticket set played on every one of the newest draws of a
// 大乐透 history, each draw priced with the rules in force at its issue
// (resolved once per draw into a DltPrizeTable), every ticket with 追加 as an
// option. Counted bit-sliced, by the one kernel of both games
// (replay/sliced_count.h).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/history.h"
#include "prize/dlt_prize_table.h"
#include "replay/replay.h"

namespace mirelk {

// One played ticket: bit f for each front number f, bit b for each back number b.
struct DltReplayTicket {
    std::uint64_t front = 0;
    std::uint64_t back = 0;
};

// The ticket's numbers as the bit-sliced count reads them.
inline std::uint64_t ReplayFrontBits(const DltReplayTicket& ticket) { return ticket.front; }
inline std::uint64_t ReplayBackBits(const DltReplayTicket& ticket) { return ticket.back; }

struct DltReplayDraw {
    std::string issue;
    std::uint64_t front = 0;
    std::uint64_t back = 0;
};

struct DltReplayTickets {
    std::vector<DltReplayTicket> tickets;
    std::int64_t rejected = 0;
};
// The lines of an input text (empty lines skipped), each read as a 大乐透 ticket.
DltReplayTickets DltReplayTicketsOfText(std::string_view text);

struct DltReplayInput {
    std::vector<DltReplayTicket> tickets;
    std::vector<DltReplayDraw> draws;  // oldest first
    int window = 0;
    int skippedDraws = 0;  // entries of the window that are no 大乐透 draw
    bool additional = false;
    int threads = 0;  // 0: one per processor the process may run on
    // What the draws paid, as for 双色球 (ReplayInput::paid).
    PaidPrizes paid;
    bool withPaidPrizes = false;
};

// The newest min(window, Count()) entries of a 大乐透 history, oldest first.
// With `paid` (the game's prize file), the records of those draws come along.
DltReplayInput MakeDltReplayInput(std::vector<DltReplayTicket> tickets, const DrawHistory& history, int window,
                                  bool additional, const PaidPrizes* paid = nullptr);
// Takes the records of the input's draws from `paid`, as for 双色球.
void AttachPaidPrizes(DltReplayInput& input, const PaidPrizes& paid);

// By level number of each draw's version: [1] 一等奖 .. [9]; [0] unused.
using DltLevelCounts = std::array<std::int64_t, kDltLevelMax + 1>;

struct DltReplayResult {
    bool cancelled = false;
    std::int64_t tickets = 0;
    std::int64_t draws = 0;
    int window = 0;
    int skippedDraws = 0;
    bool additional = false;
    int levelCount = 0;  // the most levels of a version used
    DltLevelCounts hits{};
    DltLevelCounts prizeTotal{};                      // yuan, each draw at its own rules
    std::array<double, kDltLevelMax + 1> expected{};  // the hits chance alone gives, under each draw's rules
    std::array<std::string_view, kDltLevelMax + 1> names{};
    std::array<bool, kDltLevelMax + 1> estimated{};  // priced at an estimate in some draw
    std::int64_t cost = 0;                           // 2 yuan a ticket a draw, 3 with 追加
    std::int64_t winnings = 0;
    double returnPercent = 0.0;
    std::vector<const PrizeRuleVersion*> rules;  // oldest first
    // The draws priced from what they paid and from estimates; counted only
    // with a prize file at hand (withPaidPrizes).
    PaidPricing pricing;
    bool withPaidPrizes = false;
};

// The replay, bit-sliced (64 tickets a machine word) over input.threads threads.
DltReplayResult ReplayDlt(const DltReplayInput& input, const ReplayProgress* progress = nullptr);
// The same figures one ticket-draw pair at a time (two popcounts and a table
// read), the draws shared among the threads: the yardstick the fast path is
// tested and measured against.
DltReplayResult ReplayDltOnePairAtATime(const DltReplayInput& input, const ReplayProgress* progress = nullptr);

// «投注 1000 注，回测 100 期，花费 200000 元，奖金 61245 元，回报率 30.62%», as for 双色球.
std::string DltReplaySummary(const DltReplayResult& result);
// «奖级规则：大乐透 19019 起，26014 起».
std::string DltReplayRulesText(const DltReplayResult& result);
// «按实际奖金计 152 期，按估计奖金计 3378 期» with a prize file at hand, else empty.
std::string DltReplayPricingText(const DltReplayResult& result);
// «一等奖、二等奖的奖金按估算金额计入», or empty.
std::string DltReplayEstimatesText(const DltReplayResult& result);

}  // namespace mirelk
