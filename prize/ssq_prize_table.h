#pragma once
// The 双色球 prize rules of one version, laid out for the hot loops (see
// prize/game_prize_table.h): the level by reds matched and blue equal, and each
// level's name, amount and whether it is an estimate. A check or a replay
// resolves the version once per draw (SsqPrizeTableAt).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/ticket.h"
#include "prize/game_prize_table.h"
#include "prize/prize_rules.h"

namespace mirelk {

// 0 none; 1 "一等奖" .. 6 "六等奖": the levels the check's columns and the
// replay's classes hold. A level a version adds at listed issues only (福运奖)
// needs its column before its issues are listed; until then it wins nowhere.
inline constexpr int kNoPrize = 0;
inline constexpr int kPrizeLevelCount = 6;

// Level by reds matched (0..6) and blue equal (0, 1); amounts in yuan.
using SsqPrizeTable = GamePrizeTable<SsqShape, kPrizeLevelCount, std::int32_t>;

// The table of `version` for a draw of `issue` (which decides the levels paid
// at listed issues only; empty: none of them).
SsqPrizeTable BuildSsqPrizeTable(const PrizeRuleVersion& version, std::string_view issue = {});

// The table in force at a 双色球 draw of `issue`. An issue that cannot be placed
// (unreadable, or before the first version) is priced with the first version,
// as every draw was before the rules were kept by issue. Cheap: a version whose
// levels do not depend on the issue is built once and shared.
SsqPrizeTable SsqPrizeTableAt(std::string_view issue);
// The same with what the draw paid, where its record of the prize file (`paid`,
// or null) knows it: see ApplyPaidAmounts.
SsqPrizeTable SsqPrizeTableAt(std::string_view issue, const PaidDraw* paid);

// The rules of today's draws: the newest version, with no level of listed issues.
const SsqPrizeTable& NewestSsqPrizeTable();

}  // namespace mirelk
