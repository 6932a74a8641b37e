#pragma once
// The 双色球 prize rules of one version, laid out for the hot loops: the level
// by reds matched and blue equal, and each level's name, amount and whether it
// is an estimate. A check or a replay resolves the version once per draw
// (PrizeTableAt) and then looks a ticket's level up in two array reads.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/ticket.h"
#include "prize/prize_rules.h"

namespace mirelk {

// 0 none; 1 "一等奖" .. 6 "六等奖": the levels the check's columns and the
// replay's classes hold. A level a version adds at listed issues only (福运奖)
// needs its column before its issues are listed; until then it wins nowhere.
inline constexpr int kNoPrize = 0;
inline constexpr int kPrizeLevelCount = 6;

struct SsqPrizeTable {
    const PrizeRuleVersion* version = nullptr;  // the rules the table was built from
    // Level by reds matched (0..6) and blue equal (0, 1).
    std::array<std::array<std::int8_t, 2>, kRedsPerTicket + 1> level{};
    // By level; [kNoPrize] is empty and 0.
    std::array<std::string_view, kPrizeLevelCount + 1> name{};
    std::array<std::int32_t, kPrizeLevelCount + 1> amount{};  // yuan
    std::array<bool, kPrizeLevelCount + 1> estimate{};        // the amount is not known to be what a draw paid

    // The level for `matchedReds` and the blue; kNoPrize outside 0..6.
    int LevelOf(int matchedReds, bool blueEqual) const {
        return matchedReds >= 0 && matchedReds <= kRedsPerTicket
                   ? level[static_cast<std::size_t>(matchedReds)][blueEqual ? 1 : 0]
                   : kNoPrize;
    }
    // The amount of a level; 0 for kNoPrize and any level outside 1..6.
    std::int32_t AmountOf(int lvl) const {
        return lvl > kNoPrize && lvl <= kPrizeLevelCount ? amount[static_cast<std::size_t>(lvl)] : 0;
    }
};

// The table of `version` for a draw of `issue` (which decides the levels paid
// at listed issues only; empty: none of them).
SsqPrizeTable BuildSsqPrizeTable(const PrizeRuleVersion& version, std::string_view issue = {});

// The table in force at a 双色球 draw of `issue`. An issue that cannot be placed
// (unreadable, or before the first version) is priced with the first version,
// as every draw was before the rules were kept by issue. Cheap: a version whose
// levels do not depend on the issue is built once and shared.
SsqPrizeTable SsqPrizeTableAt(std::string_view issue);

// The rules of today's draws: the newest version, with no level of listed issues.
const SsqPrizeTable& NewestSsqPrizeTable();

}  // namespace mirelk
