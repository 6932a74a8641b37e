#pragma once
// The 大乐透 prize rules of one version, laid out for the hot loops: the level
// by front hits (0..5) and back hits (0..2), and each level's name, amount and
// whether it is an estimate, with or without 追加. A check or a replay resolves
// the version once per draw (DltPrizeTableAt) and then looks a ticket's level
// up in one array read.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/game.h"
#include "prize/prize_rules.h"

namespace mirelk {

// The most levels a 大乐透 version has (nine, from 19019); level 0 is no prize.
inline constexpr int kDltLevelMax = 9;

struct DltPrizeTable {
    const PrizeRuleVersion* version = nullptr;  // the rules the table was built from
    bool additional = false;                    // every ticket played with 追加
    int levelCount = 0;                         // the version's levels
    // Level by front hits (0..5) and back hits (0..2); 0 for no prize.
    std::array<std::array<std::int8_t, DltShape::kBackPicks + 1>, DltShape::kFrontPicks + 1> level{};
    // By level; [0] is empty and 0.
    std::array<std::string_view, kDltLevelMax + 1> name{};
    std::array<std::int64_t, kDltLevelMax + 1> amount{};  // yuan a ticket, 追加 included where played
    std::array<bool, kDltLevelMax + 1> estimate{};        // the amount is not known to be what the draw paid

    int LevelOf(int frontHits, int backHits) const {
        return frontHits >= 0 && frontHits <= DltShape::kFrontPicks && backHits >= 0 && backHits <= DltShape::kBackPicks
                   ? level[static_cast<std::size_t>(frontHits)][static_cast<std::size_t>(backHits)]
                   : 0;
    }
    std::int64_t AmountOf(int lvl) const {
        return lvl > 0 && lvl <= kDltLevelMax ? amount[static_cast<std::size_t>(lvl)] : 0;
    }
};

// The table of `version` for a draw of `issue` (which decides the amount scale
// and the levels paid at listed issues only), every ticket with 追加 where
// `additional`. Built from AwardOf, so it prices each hit pair exactly as the rules do.
DltPrizeTable BuildDltPrizeTable(const PrizeRuleVersion& version, bool additional, std::string_view issue);

// The table in force at a 大乐透 draw of `issue`. An issue that cannot be placed
// is priced with the first version.
DltPrizeTable DltPrizeTableAt(std::string_view issue, bool additional);

}  // namespace mirelk
