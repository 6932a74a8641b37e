#pragma once
// The text forms of allowed-value sets and number groups, as the settings file
// keeps them (keys Allow<n> and Group<g> under "GuoLv"), the command line takes
// them (--allow KIND=LIST, --group LIST:MIN-MAX) and the window edits them.
//
//   allowed set   numbers and ranges, comma-separated: "2-4", "66-80,90-110";
//                 for ZoneRatio zone codes: "330,321,231" (a range "321-330"
//                 means the codes between)
//   number group  reds and ranges, a colon, the least and most held: "1,5,9,13,17:1-2"
//
// Parsing is all or nothing: on failure nothing is written and `badToken` holds
// the first token that is not understood (empty when the whole text is empty).

#include <string>
#include <string_view>
#include <vector>

#include "core/condition_filter.h"

namespace mirelk {

// Values within the condition's domain (minValue..maxValue; zone codes for
// ZoneRatio), ascending, no repeats.
bool ParseAllowedValues(ConditionKind kind, std::string_view text, std::vector<int>& values, std::string& badToken);
// Runs of consecutive values as ranges ("90-110,120"); zone codes one by one ("231,321,330").
std::string FormatAllowedValues(ConditionKind kind, const std::vector<int>& values);

// At least one red 1..33, and 0 <= least <= most <= 6.
bool ParseNumberGroup(std::string_view text, NumberGroup& group, std::string& badToken);
std::string FormatNumberGroup(const NumberGroup& group);

}  // namespace mirelk
