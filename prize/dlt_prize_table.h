#pragma once
// The 大乐透 prize rules of one version, laid out for the hot loops (see
// prize/game_prize_table.h): the level by front hits (0..5) and back hits
// (0..2), and each level's name, amount and whether it is an estimate, with or
// without 追加. A check or a replay resolves the version once per draw
// (DltPrizeTableAt).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/game.h"
#include "prize/game_prize_table.h"
#include "prize/prize_rules.h"

namespace mirelk {

// The most levels a 大乐透 version has (nine, from 19019); level 0 is no prize.
inline constexpr int kDltLevelMax = 9;

// Level by front hits (0..5) and back hits (0..2); amounts in yuan, 追加
// included where played.
using DltPrizeTable = GamePrizeTable<DltShape, kDltLevelMax, std::int64_t>;

// The table of `version` for a draw of `issue` (which decides the amount scale
// and the levels paid at listed issues only), every ticket with 追加 where
// `additional`. Built from AwardOf, so it prices each hit pair exactly as the rules do.
DltPrizeTable BuildDltPrizeTable(const PrizeRuleVersion& version, bool additional, std::string_view issue);

// The table in force at a 大乐透 draw of `issue`. An issue that cannot be placed
// is priced with the first version. Cheap: a version whose levels do not depend
// on the issue is built once and shared.
DltPrizeTable DltPrizeTableAt(std::string_view issue, bool additional);
// The same with what the draw paid, where its record of the prize file (`paid`,
// or null) knows it: see ApplyPaidAmounts.
DltPrizeTable DltPrizeTableAt(std::string_view issue, bool additional, const PaidDraw* paid);

}  // namespace mirelk
