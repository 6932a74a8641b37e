#pragma once
// The 大乐透 filter the settings describe ("GuoLvDlt"): each row's bounds or
// allowed set over the 大乐透 domains, the number groups over the front numbers,
// the tolerance, and the previous draw's front numbers. Beside FilterOfSettings,
// which does the same for 双色球.

#include <string>

#include "core/game_filter.h"
#include "settings/app_settings.h"

namespace mirelk {

// Values and ranges within the item's 大乐透 domain ("3-6,9"); for ZoneRatio
// zone codes of the 大乐透 list, a range meaning the codes between. False with
// the first token not understood in `badToken`.
bool ParseDltAllowedValues(int item, std::string_view text, std::vector<int>& values, std::string& badToken);

// Removes every stored set and group of the 大乐透 `settings` that does not
// parse (a hand-edited file), so that what the settings hold is what filters:
// the row falls back to its bounds, the group is none. Returns how many went.
int DropUnparsedDltSets(FilterSettings& settings);

// A stored set or group that does not parse is left out (the row keeps its
// bounds, the group is none); the first such is described in `problem` when
// given: «<item or 定胆组n>: 无法识别“<token>”».
DltConditionFilter DltFilterOfSettings(const FilterSettings& settings, PreviousReds previous = kNoPreviousDraw,
                                       std::string* problem = nullptr);

}  // namespace mirelk
